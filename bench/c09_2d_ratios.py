#!/usr/bin/env python3
"""Runs bench/c09_2d_bench on one thread and on 32 and times the PyWavelets
peers (python3-pywt, C core, single-threaded) on the same matrices, and
prints, per case: our times, the peer's, the ratio peer/ours on one thread
(above 1 means faster than the peer) and our scaling (one-thread time over
the 32-thread time). Each case runs ours, then the peer, in turn. Idle
threads sleep (OMP_WAIT_POLICY=passive): on a shared machine spinning
threads take the cores that the working ones need.

    /usr/bin/python3 bench/c09_2d_ratios.py BUILD_DIR [extra benchmark flags]
"""
import json
import math
import os
import subprocess
import sys
import time
import warnings

import numpy as np
import pywt

SIZES = [(8192, 8192), (4097, 6001)]
MODES = {"P": "periodization", "H": "symmetric"}


def best_of(f, reps=3):
    t = math.inf
    for _ in range(reps):
        t0 = time.perf_counter()
        f()
        t = min(t, time.perf_counter() - t0)
    return t * 1e3


def ours(build, name, threads, flags):
    env = dict(os.environ, OMP_NUM_THREADS=str(threads), OPENBLAS_NUM_THREADS="1", OMP_WAIT_POLICY="passive")
    res = subprocess.run([f"{build}/bench/c09_2d_bench", "--benchmark_format=json", f"--benchmark_filter=^{name}$",
                          "--benchmark_repetitions=3", "--benchmark_min_time=0.01"] + flags,
                         check=True, capture_output=True, text=True, env=env)
    return min(b["real_time"] for b in json.loads(res.stdout)["benchmarks"] if b.get("run_type") == "iteration")


def matrix(m, n):
    i = np.arange(m).reshape(-1, 1)
    j = np.arange(n).reshape(1, -1)
    return np.asfortranarray(np.sin(0.001 * i) * np.cos(0.002 * j) + 0.1 * ((i * 37 + j) % 11))


def peer_cases():
    for m, n in SIZES:
        a = matrix(m, n)
        for w in ("DB4", "BIOR3.7"):
            pw = w.lower()
            for md, pm in MODES.items():
                tag = f"{m}x{n}/{w}/{md}"
                c = pywt.dwt2(a, pw, pm)
                yield f"c09eaf/{tag}", lambda: pywt.dwt2(a, pw, pm)
                yield f"c09ebf/{tag}", lambda: pywt.idwt2(c, pw, pm)
                # The full depth of c09abf (pywt warns beyond its own maximum and goes on).
                lev = min(int(math.log(m + 0.5) / 0.6931471805599453), int(math.log(n + 0.5) / 0.6931471805599453))
                cc = pywt.wavedec2(a, pw, pm, level=lev)
                yield f"c09ecf/{tag}", lambda: pywt.wavedec2(a, pw, pm, level=lev)
                yield f"c09edf/{tag}", lambda: pywt.waverec2(cc, pw, pm)
                del c, cc


def main():
    warnings.simplefilter("ignore")
    build, flags = sys.argv[1], sys.argv[2:]
    print(f"{'case':34s} {'1T ms':>9s} {'32T ms':>9s} {'pywt ms':>9s} {'pywt/1T':>8s} {'1T/32T':>7s}")
    for name, call in peer_cases():
        t1 = ours(build, name, 1, flags)
        t32 = ours(build, name, 32, flags)
        p = best_of(call)
        print(f"{name:34s} {t1:9.1f} {t32:9.1f} {p:9.1f} {p / t1:8.2f} {t1 / t32:7.2f}", flush=True)


if __name__ == "__main__":
    main()
