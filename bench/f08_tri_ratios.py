#!/usr/bin/env python3
"""Runs the tridiagonal eigensolver benchmark and prints ours/vendor speed
ratios (vendor time over ours: above 1 means faster than the vendor) and the
own bisection's one-thread time over its all-threads time, the best time of
each case over a few repetitions.

    bench/f08_tri_ratios.py BUILD_DIR [extra benchmark flags]"""
import json
import re
import subprocess
import sys


def main():
    build = sys.argv[1]
    out = subprocess.run([f"{build}/bench/f08_tri_bench", "--benchmark_format=json",
                          "--benchmark_repetitions=3"] + sys.argv[2:], check=True, capture_output=True, text=True)
    best = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        name = re.sub(r"/min_time:.*|/real_time", "", b["run_name"])
        best[name] = min(best.get(name, float("inf")), b["real_time"])
    print(f"{'case':28s} {'ours ms':>10s} {'vendor ms':>10s} {'ratio':>7s}")
    for name, t in best.items():
        if "/ours/" not in name:
            continue
        v = best.get(name.replace("/ours/", "/vendor/"))
        if v is not None:
            routine, n = name.split("/")[0], name.split("/")[2]
            print(f"{routine + ' n=' + n:28s} {t:10.2f} {v:10.2f} {v / t:7.3f}")
    one = best.get("jltn/one/4000/0")
    for case in ("jltn/all/4000/0", "jltn/all_nb8/4000/0"):
        if one and case in best:
            print(f"{case.split('/')[1] + ' vs one thread':28s} {best[case]:10.2f} {one:10.2f} {one / best[case]:7.3f}")


if __name__ == "__main__":
    main()
