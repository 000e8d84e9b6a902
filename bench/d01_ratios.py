#!/usr/bin/env python3
"""Ratios of a d01_adaptive_bench JSON run: per case, GSL's time over ours
(speed relative to GSL, above 1 faster) and the evaluation counts of both.
For the weighted families GSL keeps its Chebyshev moments in a table built
before the call; the line below such a case times GSL with the table built
inside the call, as this library computes its moments.
Usage: d01_adaptive_bench --benchmark_out=run.json --benchmark_out_format=json
       python3 bench/d01_ratios.py run.json"""
import json
import sys


def main(path):
    runs = json.load(open(path))["benchmarks"]
    by = {}
    for r in runs:
        name = r["name"]
        if name.endswith("/0") or name.endswith("/1"):
            name = name[:-2]
        case, who = name.rsplit("/", 1)
        by.setdefault(case, {})[who] = r
    print(f"{'case':34} {'ours ns':>10} {'gsl ns':>10} {'speed':>6} {'evals':>12}")
    ratios = []
    for case, d in by.items():
        if "ours" not in d or "gsl" not in d:
            continue
        o, g = d["ours"], d["gsl"]
        speed = g["cpu_time"] / o["cpu_time"]
        ratios.append(speed)
        ev = f"{int(o['evals'])}/{int(g['evals'])}"
        print(f"{case:34} {o['cpu_time']:10.0f} {g['cpu_time']:10.0f} {speed:6.2f} {ev:>12}")
        if "gsl_fresh_table" in d:
            f = d["gsl_fresh_table"]
            print(f"{'  GSL with its moment table built in the call':50} {f['cpu_time']:10.0f} "
                  f"{f['cpu_time'] / o['cpu_time']:6.2f}")
    if ratios:
        ratios.sort()
        print(f"speed ratio: min {ratios[0]:.2f}, median {ratios[len(ratios) // 2]:.2f}, max {ratios[-1]:.2f}")


if __name__ == "__main__":
    main(sys.argv[1])
