#!/usr/bin/env python3
"""Runs bench/c09_1d_bench and times the PyWavelets peers (python3-pywt, C
core) on the same data sizes, one thread, and prints the ratios (peer time
over ours: above 1 means faster than the peer), and each transform's time
over the memory-bandwidth limit measured in the same run.

    /usr/bin/python3 bench/c09_ratios.py BUILD_DIR [extra benchmark flags]
"""
import json
import math
import os
import subprocess
import sys
import time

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


def peers():
    i = np.arange(N)
    x = np.sin(0.001 * i) + 0.1 * ((i * 37) % 11)
    out = {}
    for w in ("DB4", "DB10", "BIOR3.7"):
        pw = w.lower()
        for m, pm in MODES.items():
            ca, cd = pywt.dwt(x, pw, pm)
            out[f"c09caf/{w}/{m}"] = best_of(lambda: pywt.dwt(x, pw, pm))
            out[f"c09cbf/{w}/{m}"] = best_of(lambda: pywt.idwt(ca, cd, pw, pm))
            lev = int(math.log(N + 0.5) / 0.6931471805599453)
            c = pywt.wavedec(x, pw, pm, level=lev)
            out[f"c09ccf/{w}/{m}"] = best_of(lambda: pywt.wavedec(x, pw, pm, level=lev))
            out[f"c09cdf/{w}/{m}"] = best_of(lambda: pywt.waverec(c, pw, pm))
    xs = x[:100_000]
    out["c09baf/MEXHAT"] = best_of(lambda: pywt.cwt(xs, np.arange(1, 33), "mexh", method="conv"), reps=3)
    return out


def main():
    build = sys.argv[1]
    env = dict(os.environ, OMP_NUM_THREADS="1", OPENBLAS_NUM_THREADS="1")
    res = subprocess.run([f"{build}/bench/c09_1d_bench", "--benchmark_format=json"] + sys.argv[2:], check=True,
                         capture_output=True, text=True, env=env)
    ours = {b["name"]: b["real_time"] for b in json.loads(res.stdout)["benchmarks"]}
    peer = peers()
    limit = ours.get("bandwidth/read_n_write_n")
    print(f"{'case':22s} {'ours ms':>10s} {'pywt ms':>10s} {'ratio':>7s} {'vs limit':>9s}")
    for name, t in ours.items():
        if name in peer:
            lim = f"{t / limit:9.2f}" if limit and name.split("/")[0] in ("c09caf", "c09cbf") else ""
            print(f"{name:22s} {t:10.2f} {peer[name]:10.2f} {peer[name] / t:7.2f} {lim}")
    print(f"{'bandwidth limit':22s} {limit:10.2f}")


if __name__ == "__main__":
    main()
