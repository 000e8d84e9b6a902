#!/usr/bin/env python3
"""Runs bench/s17d_bench (one thread) and times SciPy's jv and airy on the
same 10^6 complex arguments (every quadrant, |z| from 1e-3 to 1e3), then
prints per-element times and the ratios in one run (peer time over ours:
above 1 means faster than the peer):

  - s17def (J, order 1.3, unscaled) against scipy.special.jv;
  - s17dgf / s17dhf against scipy.special.airy, which returns Ai, Ai', Bi
    and Bi' together: each of our routines against it, and the four calls
    together against one airy call.

    /usr/bin/python3 bench/s17d_ratios.py BUILD_DIR [extra benchmark flags]
"""
import json
import math
import os
import subprocess
import sys
import time

import numpy as np
import scipy.special as sp

N = 1000000


def args():
    i = np.arange(N, dtype=np.float64)
    u = np.fmod(i * 0.6180339887498949, 1.0)
    w = np.fmod(i * 0.7548776662466927, 1.0)
    return 10.0 ** (-3.0 + 6.0 * u) * np.exp(1j * np.pi * (2.0 * w - 1.0))


def ours(build, flags):
    env = dict(os.environ, OMP_NUM_THREADS="1", OPENBLAS_NUM_THREADS="1")
    res = subprocess.run([f"{build}/bench/s17d_bench", "--benchmark_format=json", "--benchmark_repetitions=3"] + flags,
                         check=True, capture_output=True, text=True, env=env)
    best = {}
    for b in json.loads(res.stdout)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        per = b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]] / N
        best[b["name"]] = min(best.get(b["name"], math.inf), per)
    return best


def peer(f, z, reps=3):
    t = math.inf
    with np.errstate(all="ignore"):
        for _ in range(reps):
            t0 = time.perf_counter()
            f(z)
            t = min(t, time.perf_counter() - t0)
    return t / N * 1e9


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    z = args()
    t = ours(build, sys.argv[2:])
    jv = peer(lambda x: sp.jv(1.3, x), z)
    airy = peer(sp.airy, z)
    print("per element, ns (best of three)")
    for k, v in sorted(t.items()):
        print(f"  {k:24s} {v:9.1f}")
    print(f"  {'scipy.special.jv':24s} {jv:9.1f}")
    print(f"  {'scipy.special.airy':24s} {airy:9.1f}")
    print("ratios (peer over ours)")
    print(f"  s17def vs jv              {jv / t['BM_s17def']:6.2f}")
    four = sum(t[k] for k in ("BM_s17dgf_F", "BM_s17dgf_D", "BM_s17dhf_F", "BM_s17dhf_D"))
    for k in ("BM_s17dgf_F", "BM_s17dgf_D", "BM_s17dhf_F", "BM_s17dhf_D"):
        print(f"  {k[3:]:24s}  vs airy {airy / t[k]:6.2f}")
    print(f"  all four                  vs airy {airy / four:6.2f}")


if __name__ == "__main__":
    main()
