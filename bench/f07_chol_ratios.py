#!/usr/bin/env python3
"""Runs the positive-definite benchmark and its vendor anchor program one
after the other and prints ours/vendor speed ratios (vendor time over ours:
above 1 means faster than the vendor).

    bench/f07_chol_ratios.py BUILD_DIR [extra benchmark flags]

The factorisations and full-storage solves pair with the anchor process (which does not load
this library); the thin engines pair with the vendor call timed in the same
process as them."""
import json
import subprocess
import sys


def run(exe, flags):
    out = subprocess.run([exe, "--benchmark_format=json"] + flags, check=True, capture_output=True, text=True)
    return {b["name"]: b for b in json.loads(out.stdout)["benchmarks"]}


ROUNDS = 3


def best(acc, new):
    for name, b in new.items():
        old = acc.get(name)
        if old is None:
            acc[name] = b
        elif "ratio" in b:
            old["ours_us"] = min(old["ours_us"], b["ours_us"])
            old["vendor_us"] = min(old["vendor_us"], b["vendor_us"])
        else:
            old["real_time"] = min(old["real_time"], b["real_time"])


def main():
    build = sys.argv[1]
    flags = sys.argv[2:]
    # Alternate runs, best time of each: a shared machine's load then hits
    # both programs alike and the ratios hold still.
    ours, vendor = {}, {}
    for _ in range(ROUNDS):
        best(ours, run(f"{build}/bench/f07_chol_bench", flags))
        best(vendor, run(f"{build}/bench/f07_chol_anchor", flags))
    print(f"{'case':55s} {'ours':>12s} {'vendor':>12s} {'ratio':>7s}")
    for name, b in ours.items():
        if "ratio" in b:  # a thin engine and its vendor routine, same process
            t, v = b["ours_us"], b["vendor_us"]
        elif name in vendor:
            t, v = b["real_time"], vendor[name]["real_time"]
        else:
            continue
        print(f"{name:55s} {t:12.4g} {v:12.4g} {v / t:7.3f}")


if __name__ == "__main__":
    main()
