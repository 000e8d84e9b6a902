#!/usr/bin/env python3
"""Runs bench/s_periph_bench (one thread) and times SciPy's wofz on the same
distribution of arguments (|Re z|, Im z < 12, all signs of Re z; per element
of one vectorised call over 4096 of them), then prints the ratios in one run
(peer time over ours: above 1 means faster than the peer):

  - s21bbf (entry) and s21bbfn (engine) against Boost.Math's ellint_rf, with
    its default policy (long double inside) and in double;
  - s15ddf (entry) against scipy.special.wofz;
  - s20aqf on 10^6 arguments against a loop of s20acf.

    /usr/bin/python3 bench/s_periph_ratios.py BUILD_DIR [extra benchmark flags]
"""
import json
import math
import os
import subprocess
import sys
import time

import numpy as np
import scipy.special as sp


def ours(build, flags):
    env = dict(os.environ, OMP_NUM_THREADS="1", OPENBLAS_NUM_THREADS="1")
    res = subprocess.run([f"{build}/bench/s_periph_bench", "--benchmark_format=json",
                          "--benchmark_repetitions=3"] + flags, check=True, capture_output=True, text=True, env=env)
    best = {}
    for b in json.loads(res.stdout)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        per = b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]]
        per /= 1e6 if b["name"].startswith(("BM_s20aqf", "BM_s20acf_loop")) else 4096
        best[b["name"]] = min(best.get(b["name"], math.inf), per)
    return best


def wofz_per_element(reps=400):
    rng = np.random.default_rng(12)
    z = rng.uniform(-12, 12, 4096) + 1j * rng.uniform(0, 12, 4096)
    t = math.inf
    for _ in range(reps):
        t0 = time.perf_counter()
        sp.wofz(z)
        t = min(t, time.perf_counter() - t0)
    return t / 4096 * 1e9


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    flags = sys.argv[2:]
    t = ours(build, flags)
    w = wofz_per_element()
    print("per call, ns (best of three)")
    for k, v in sorted(t.items()):
        print(f"  {k:28s} {v:9.2f}")
    print(f"  {'scipy.special.wofz':28s} {w:9.2f}")
    print("ratios (peer over ours)")
    if "BM_boost_ellint_rf" in t:
        for ours_name in ("BM_s21bbf", "BM_s21bbfn"):
            print(f"  {ours_name} vs Boost ellint_rf (default policy): {t['BM_boost_ellint_rf'] / t[ours_name]:.2f}")
            print(f"  {ours_name} vs Boost ellint_rf (double):         "
                  f"{t['BM_boost_ellint_rf_double'] / t[ours_name]:.2f}")
    print(f"  BM_s15ddf vs scipy wofz:                        {w / t['BM_s15ddf']:.2f}")
    print(f"  BM_s20aqf vs a loop of s20acf:                  {t['BM_s20acf_loop'] / t['BM_s20aqf']:.2f}")


if __name__ == "__main__":
    main()
