#!/usr/bin/env python3
"""Quasi-random point rates: runs g05_quasi_bench (g05ymf, 10^6 Sobol-type
points in 10, 100, 1000 dimensions) and times SciPy's unscrambled Sobol
generator (scipy.stats.qmc.Sobol(d, scramble=False).random) on the same
10^6 points in the same chunks, in one run; prints points per second and the
ratios ours / SciPy.

Run: /usr/bin/python3 bench/g05_quasi_ratios.py build/bench/g05_quasi_bench
"""
import json
import subprocess
import sys
import time

from scipy.stats import qmc

POINTS, CHUNK = 1000000, 1 << 14


def scipy_rate(d, workers, reps=3):
    best = float("inf")
    for _ in range(reps):
        eng = qmc.Sobol(d=d, scramble=False)
        eng.fast_forward(1)  # the origin is never delivered by g05ymf
        t = time.perf_counter()
        done = 0
        while done < POINTS:
            n = min(CHUNK, POINTS - done)
            eng.random(n, workers=workers)
            done += n
        best = min(best, time.perf_counter() - t)
    return POINTS / best


def main():
    exe = sys.argv[1] if len(sys.argv) > 1 else "build/bench/g05_quasi_bench"
    out = subprocess.run([exe, "--benchmark_format=json", "--benchmark_repetitions=3",
                          "--benchmark_report_aggregates_only=true"], check=True, capture_output=True,
                         text=True).stdout
    ours = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"]
        ours[name] = b["items_per_second"]
    import warnings
    warnings.simplefilter("ignore")
    print("%-26s %14s %14s %8s" % ("case", "ours pts/s", "scipy pts/s", "ratio"))
    for d in (10, 100, 1000):
        s1 = scipy_rate(d, 1)
        for kind in ("col_1t", "row_1t", "row_all"):
            name = "BM_g05ymf_%s/%d/real_time" % (kind, d)
            r = ours.get(name)
            if r is None:
                continue
            print("%-26s %14.4g %14.4g %8.2f" % ("%s d=%d" % (kind, d), r, s1, r / s1))


if __name__ == "__main__":
    main()
