#!/usr/bin/env python3
"""numpy.roots at the degrees and coefficients of c02_c05_bench.cpp (uniform
coefficients from numpy's own generator, and Chebyshev T_n): the best time
of one call in microseconds, on one thread as the library's routines run. Run with Debian's python3 (python3-numpy):
    /usr/bin/python3 bench/c02_numpy_roots.py"""
import os
import timeit

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
import numpy as np  # noqa: E402

for n in (20, 100, 500):
    uni = np.random.default_rng(7 + n).uniform(-1, 1, n + 1)
    cheb = np.polynomial.chebyshev.cheb2poly([0] * n + [1])[::-1]
    for kind, a in ((0, uni), (1, cheb)):
        reps = 1 if n == 500 else 20
        t = min(timeit.repeat(lambda: np.roots(a), number=reps, repeat=3)) / reps
        print("numpy.roots/%d/%d %.1f us" % (n, kind, t * 1e6))
