#!/usr/bin/env python3
"""Ratios of the coordinate-storage benchmark, one run: SciPy's coordinate
product (coo_matrix.dot, a serial loop) on the matrices of f11_coo_bench.cpp
(the same structure: a 9-point operator on a 1000 by 1000 grid and 10 random
entries per row), against f11xaf with TRANS = 'N' on one thread; and the
Eigen ratios of the benchmark program's own cases. Peer time over ours:
above 1 means faster than the peer. Run with Debian's python3:
    /usr/bin/python3 bench/f11_coo_ratios.py BUILD_DIR"""
import json
import subprocess
import sys
import timeit

import numpy as np
import scipy.sparse as sp


def grid(side=1000):
    n = side * side
    r, c = np.divmod(np.arange(n), side)
    rows, cols = [], []
    for dr in (-1, 0, 1):
        for dc in (-1, 0, 1):
            rr, cc = r + dr, c + dc
            ok = (rr >= 0) & (rr < side) & (cc >= 0) & (cc < side)
            rows.append(np.arange(n)[ok])
            cols.append((rr * side + cc)[ok])
    return n, np.concatenate(rows), np.concatenate(cols)


def random10(n=1000000, seed=7):
    g = np.random.default_rng(seed)
    return n, np.repeat(np.arange(n), 10), g.integers(0, n, 10 * n)


def scipy_ms(n, rows, cols):
    a = sp.coo_matrix((np.random.default_rng(1).uniform(-1, 1, rows.size), (rows, cols)), shape=(n, n))
    a.sum_duplicates()   # canonical, as the library's routines require
    x = np.random.default_rng(2).uniform(-1, 1, n)
    return min(timeit.repeat(lambda: a.dot(x), number=5, repeat=3)) / 5 * 1e3


def main():
    build = sys.argv[1]
    out = subprocess.run([f"{build}/bench/f11_coo_bench", "--benchmark_format=json",
                          "--benchmark_filter=BM_(f11x|eigen_[rc])"], check=True, capture_output=True, text=True)
    t = {b["name"].replace("/real_time", ""): b["real_time"] for b in json.loads(out.stdout)["benchmarks"]}
    print(f"{'case':45s} {'ours ms':>9s} {'peer ms':>9s} {'ratio':>7s}")
    for kind, (n, r, c) in enumerate((grid(), random10())):
        ours = t[f"BM_f11xaf_N/{kind}/0"]
        peer = scipy_ms(n, r, c)
        print(f"{'N, 1 thread, scipy coo, matrix %d' % kind:45s} {ours:9.2f} {peer:9.2f} {peer / ours:7.3f}")
    pairs = [("f11xaf_N", "eigen_rowmajor"), ("f11xaf_T", "eigen_colmajor")]
    for kind in (0, 1):
        for th in (0, 1):
            for ours, peer in pairs:
                a, b = t.get(f"BM_{ours}/{kind}/{th}"), t.get(f"BM_{peer}/{kind}/{th}")
                if a and b:
                    print(f"{'%s vs %s, matrix %d, %s' % (ours, peer, kind, 'all' if th else '1 thread'):45s}"
                          f" {a:9.2f} {b:9.2f} {b / a:7.3f}")
    for th in (0, 1):
        a, b = t.get(f"BM_f11xef/0/{th}"), t.get(f"BM_eigen_colmajor/0/{th}")
        if a and b:
            print(f"{'f11xef (lower) vs eigen_colmajor (full), %s' % ('all' if th else '1'):45s}"
                  f" {a:9.2f} {b:9.2f} {b / a:7.3f}")


if __name__ == "__main__":
    main()
