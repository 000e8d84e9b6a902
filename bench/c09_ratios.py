#!/usr/bin/env python3
"""Runs bench/c09_1d_bench and times the PyWavelets peers (python3-pywt, C
core) on the same data sizes, one thread, and prints the ratios (peer time
over ours: above 1 means faster than the peer), and each transform's time
over the memory-bandwidth limit (a stream reading N and writing N doubles)
measured just before it. Each case runs ours, then the peer, in turn.

    /usr/bin/python3 bench/c09_ratios.py BUILD_DIR [extra benchmark flags]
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

N = 10_000_000
MODES = {"P": "periodization", "H": "symmetric", "W": "reflect", "Z": "zero"}


def best_of(f, reps=5):
    t = math.inf
    for _ in range(reps):
        t0 = time.perf_counter()
        f()
        t = min(t, time.perf_counter() - t0)
    return t * 1e3


def ours(build, name, flags):
    env = dict(os.environ, OMP_NUM_THREADS="1", OPENBLAS_NUM_THREADS="1")
    res = subprocess.run([f"{build}/bench/c09_1d_bench", "--benchmark_format=json", f"--benchmark_filter=^{name}$",
                          "--benchmark_repetitions=3"] + flags, check=True, capture_output=True, text=True, env=env)
    return min(b["real_time"] for b in json.loads(res.stdout)["benchmarks"] if b.get("run_type") == "iteration")


def peer_cases():
    """(name, peer call) pairs; each case is timed right after ours, so that
    a shared machine's load hits both alike."""
    i = np.arange(N)
    x = np.sin(0.001 * i) + 0.1 * ((i * 37) % 11)
    lev = int(math.log(N + 0.5) / 0.6931471805599453)
    for w in ("DB4", "DB10", "BIOR3.7"):
        pw = w.lower()
        for m, pm in MODES.items():
            ca, cd = pywt.dwt(x, pw, pm)
            yield f"c09caf/{w}/{m}", lambda: pywt.dwt(x, pw, pm)
            yield f"c09cbf/{w}/{m}", lambda: pywt.idwt(ca, cd, pw, pm)
            c = pywt.wavedec(x, pw, pm, level=lev)
            yield f"c09ccf/{w}/{m}", lambda: pywt.wavedec(x, pw, pm, level=lev)
            yield f"c09cdf/{w}/{m}", lambda: pywt.waverec(c, pw, pm)
    xs = x[:100_000]
    yield "c09baf/MEXHAT", lambda: pywt.cwt(xs, np.arange(1, 33), "mexh", method="conv")


def main():
    warnings.simplefilter("ignore")
    build, flags = sys.argv[1], sys.argv[2:]
    print(f"{'case':22s} {'ours ms':>10s} {'pywt ms':>10s} {'ratio':>7s} {'vs limit':>9s}")
    for name, call in peer_cases():
        limit = ours(build, "bandwidth/read_n_write_n", flags)
        t = ours(build, name, flags)
        p = best_of(call, reps=3)
        lim = f"{t / limit:9.2f}" if name.split("/")[0] in ("c09caf", "c09cbf") else ""
        print(f"{name:22s} {t:10.2f} {p:10.2f} {p / t:7.2f} {lim}", flush=True)


if __name__ == "__main__":
    main()
