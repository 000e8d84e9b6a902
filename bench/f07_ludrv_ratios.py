#!/usr/bin/env python3
"""Runs the general-system driver benchmark and its vendor anchor program one
after the other and prints ours/vendor speed ratios (vendor time over ours:
above 1 means faster than the vendor).

    bench/f07_ludrv_ratios.py BUILD_DIR [extra benchmark flags]

Both drivers pair with the anchor process (which does not load this library:
the vendor's DSGESV calls DGETRS by name)."""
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
        if old is None or b["real_time"] < old["real_time"]:
            acc[name] = b


def main():
    build = sys.argv[1]
    flags = sys.argv[2:]
    # Alternate runs, best time of each: a shared machine's load then hits
    # both programs alike and the ratios hold still.
    ours, vendor = {}, {}
    for _ in range(ROUNDS):
        best(ours, run(f"{build}/bench/f07_ludrv_bench", flags))
        best(vendor, run(f"{build}/bench/f07_ludrv_anchor", flags))
    print(f"{'case':40s} {'ours ms':>10s} {'vendor ms':>10s} {'ratio':>7s} {'ITER':>5s}")
    for name, b in ours.items():
        if name not in vendor:
            continue
        t, v = b["real_time"], vendor[name]["real_time"]
        it = b.get("ITER")
        vit = vendor[name].get("ITER")
        iters = "" if it is None else f"{int(it)}/{int(vit)}"
        print(f"{name:40s} {t:10.4g} {v:10.4g} {v / t:7.3f} {iters:>5s}")


if __name__ == "__main__":
    main()
