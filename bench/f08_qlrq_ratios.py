#!/usr/bin/env python3
"""Runs the QL/RQ and tridiagonal benchmark and prints ours/vendor speed ratios (vendor time
over ours: above 1 means faster than the vendor), the best time of each side
over a few repetitions, since ours and the vendor's alternate case by case.

    bench/f08_qlrq_ratios.py BUILD_DIR [extra benchmark flags]"""
import json
import re
import subprocess
import sys


def main():
    build = sys.argv[1]
    flags = sys.argv[2:]
    out = subprocess.run([f"{build}/bench/f08_qlrq_bench", "--benchmark_format=json",
                          "--benchmark_repetitions=3"] + flags, check=True, capture_output=True, text=True)
    best = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        name = b["run_name"]
        best[name] = min(best.get(name, float("inf")), b["real_time"])
    print(f"{'case':32s} {'ours ms':>10s} {'vendor ms':>10s} {'ratio':>7s}")
    for name, t in best.items():
        if "/ours/" not in name:
            continue
        v = best.get(name.replace("/ours/", "/vendor/"))
        if v is None:
            continue
        case = re.sub(r"/min_time:.*", "", name.replace("/ours", ""))
        n, th = case.split("/")[-2:]
        case = "/".join(case.split("/")[:-2]) + f" n={n} " + ("all threads" if th == "1" else "1 thread")
        print(f"{case:32s} {t:10.2f} {v:10.2f} {v / t:7.3f}")


if __name__ == "__main__":
    main()
