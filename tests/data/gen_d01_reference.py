#!/usr/bin/python3
"""Reference runs of the adaptive quadrature tests: SciPy's
quad (dqagse, dqagpe, dqagie with full_output) and 40-digit mpmath values of
the same integrals, for tests/d.

Writes tests/data/d01_reference.inc: one row per case with the integrand id
(the C++ test defines the same integrands with the same operations), the
range, break points, LIMIT and tolerances, SciPy's result, error estimate,
evaluation count, error code and subinterval count, the sorted left ends of
its subdivision, and the mpmath value (nan for a divergent integral).
Run with Debian's python3 (python3-scipy, python3-mpmath):
    /usr/bin/python3 tests/data/gen_d01_reference.py"""
import math
import os

import mpmath as mp
from scipy.integrate import quad

mp.mp.dps = 40
inf = math.inf

# id: (name, double function, mpmath function)
F = {
    0: ("exp", lambda x: math.exp(x), lambda x: mp.exp(x)),
    1: ("x^0.3 log x", lambda x: x**0.3 * math.log(x), lambda x: x ** mp.mpf(0.3) * mp.log(x)),
    2: ("1/sqrt x", lambda x: 1.0 / math.sqrt(x), lambda x: 1 / mp.sqrt(x)),
    3: ("log x", lambda x: math.log(x), lambda x: mp.log(x)),
    4: ("peak", lambda x: 1.0 / ((x - 0.3) * (x - 0.3) + 1e-4),
        lambda x: 1 / ((x - mp.mpf(0.3)) ** 2 + mp.mpf(1e-4))),
    5: ("step", lambda x: 1.0 if x < 0.4 else 2.0, None),
    6: ("x cos 60x", lambda x: x * math.cos(60.0 * x), lambda x: x * mp.cos(60 * x)),
    7: ("1/x", lambda x: 1.0 / x, None),
    8: ("cubic", lambda x: x * x * x - 2.0 * x, lambda x: x**3 - 2 * x),
    9: ("1/(1+x^2)", lambda x: 1.0 / (1.0 + x * x), lambda x: 1 / (1 + x * x)),
    10: ("x^-0.9", lambda x: x**-0.9, lambda x: x ** mp.mpf(-0.9)),
    11: ("exp(-x)", lambda x: math.exp(-x), lambda x: mp.exp(-x)),
    12: ("exp(-x^2)", lambda x: math.exp(-x * x), lambda x: mp.exp(-x * x)),
    13: ("exp(-x)/sqrt x", lambda x: math.exp(-x) / math.sqrt(x), lambda x: mp.exp(-x) / mp.sqrt(x)),
    14: ("x^-1.5", lambda x: x**-1.5, lambda x: x ** mp.mpf(-1.5)),
    15: ("1/(1+x)", lambda x: 1.0 / (1.0 + x), None),
    16: ("|x-0.3|^-0.5", lambda x: abs(x - 0.3) ** -0.5, lambda x: abs(x - mp.mpf(0.3)) ** mp.mpf(-0.5)),
    17: ("two cusps", lambda x: abs(x - 0.3) ** -0.5 + abs(x - 0.7) ** -0.25,
         lambda x: abs(x - mp.mpf(0.3)) ** mp.mpf(-0.5) + abs(x - mp.mpf(0.7)) ** mp.mpf(-0.25)),
    18: ("x^-1.1", lambda x: x**-1.1, None),
    19: ("1/|x-1/3|", lambda x: 1.0 / abs(x - 1.0 / 3.0), None),
    20: ("x^-0.5", lambda x: x**-0.5 if x > 0 else 0.0, None),
    21: ("sin x", lambda x: math.sin(x), None),
}

# kind: 0 finite (dqagse), 1 break points (dqagpe), 2 infinite (dqagie; a is
# BOUND, b is INF).
CASES = [
    # kind, id, a, b, points, limit, epsabs, epsrel
    (0, 0, 0.0, 1.0, [], 50, 0.0, 1e-10),
    (0, 1, 0.0, 1.0, [], 50, 0.0, 1e-10),
    (0, 1, 0.0, 1.0, [], 50, 0.0, 1e-13),
    (0, 2, 0.0, 1.0, [], 50, 0.0, 1e-10),
    (0, 3, 0.0, 1.0, [], 50, 1e-12, 0.0),
    (0, 4, 0.0, 1.0, [], 50, 0.0, 1e-10),
    (0, 5, 0.0, 1.0, [], 50, 0.0, 1e-8),
    (0, 6, 0.0, 2.0, [], 50, 0.0, 1e-10),
    (0, 6, 0.0, 2.0, [], 10, 0.0, 1e-12),
    (0, 7, 0.0, 1.0, [], 50, 0.0, 1e-8),
    (0, 8, -1.0, 2.0, [], 50, 0.0, 1e-12),
    (0, 9, 0.0, 10.0, [], 50, 0.0, 1e-6),
    (0, 9, 0.0, 10.0, [], 50, 0.0, 1e-13),
    (0, 10, 0.0, 1.0, [], 50, 0.0, 1e-6),
    (0, 0, 1.0, 0.0, [], 50, 0.0, 1e-10),
    (0, 1, 1.0, 0.0, [], 50, 0.0, 1e-10),
    (1, 16, 0.0, 1.0, [0.3], 50, 0.0, 1e-10),
    (1, 17, 0.0, 1.0, [0.7, 0.3], 50, 0.0, 1e-10),
    (1, 5, 0.0, 1.0, [0.4], 50, 0.0, 1e-10),
    (1, 1, 0.0, 1.0, [0.5], 50, 0.0, 1e-12),
    (2, 11, 0.0, 1, [], 50, 0.0, 1e-10),
    (2, 11, 0.0, 1, [], 50, 0.0, 1e-13),
    (2, 12, 0.0, 2, [], 50, 0.0, 1e-10),
    (2, 9, 3.0, 2, [], 50, 0.0, 1e-10),
    (2, 0, 0.0, -1, [], 50, 0.0, 1e-10),
    (2, 13, 0.0, 1, [], 50, 0.0, 1e-10),
    (2, 14, 1.0, 1, [], 50, 0.0, 1e-10),
    (2, 15, 0.0, 1, [], 50, 0.0, 1e-8),
    (0, 18, 0.0, 1.0, [], 50, 0.0, 1e-10),
    (0, 19, 0.0, 1.0, [], 50, 0.0, 1e-10),
    (2, 20, 0.0, 1, [], 200, 0.0, 1e-10),
    (2, 21, 0.0, 1, [], 200, 0.0, 1e-10),
]


def reference(kind, fid, a, b):
    g = F[fid][2]
    if g is None:
        if fid == 5:
            lo, hi = min(a, b), max(a, b)
            v = (min(hi, 0.4) - lo) * 1 + (hi - max(lo, 0.4)) * 2
            return v if a < b else -v
        return math.nan
    if fid == 10:  # tanh-sinh misses this end-point singularity: the exact value
        v = mp.mpf(10) * (mp.mpf(b) ** mp.mpf(0.1) - mp.mpf(a) ** mp.mpf(0.1))
        return v
    if kind == 2:
        if b == 1:
            v = mp.quad(g, [a, a + 1, mp.inf])
        elif b == -1:
            v = mp.quad(g, [-mp.inf, a - 1, a])
        else:
            v = mp.quad(g, [-mp.inf, 0, mp.inf])
        return v
    lo, hi = (a, b) if a < b else (b, a)
    pts = sorted({lo, hi, 0.3, 0.7, 0.4} & set(x for x in [lo, hi, 0.3, 0.7] if lo <= x <= hi))
    v = mp.quad(g, [mp.mpf(p) for p in pts] if fid in (4, 16, 17) else [lo, hi], maxdegree=12)
    return v if a < b else -v


def hexd(v):
    return float(v).hex() if math.isfinite(float(v)) else "QV_NAN"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "d01_reference.inc")
    rows = []
    for kind, fid, a, b, pts, limit, ea, er in CASES:
        f = F[fid][1]
        opts = dict(full_output=1, limit=limit, epsabs=ea, epsrel=er)
        if kind == 0:
            r = quad(f, a, b, **opts)
        elif kind == 1:
            r = quad(f, a, b, points=pts, **opts)
        else:
            lo, hi = {1: (a, inf), -1: (-inf, a), 2: (-inf, inf)}[b]
            r = quad(f, lo, hi, **opts)
        res, err, info = r[:3]
        # quad adds a message when the code is not 0.
        ier = 0
        if len(r) > 3:
            keys = ((1, "maximum number of subdivisions"), (4, "does not converge"), (2, "roundoff"),
                    (3, "extremely bad integrand"), (5, "probably divergent"))
            ier = next((c for c, key in keys if key in r[3].lower()), -1)
        last = info["last"]
        # SciPy turns B < A into -(integral over [B, A]); the first ends of
        # the subintervals are then its right ends.
        left = sorted(info["blist" if kind == 0 and a > b else "alist"][:last])
        ref = reference(kind, fid, a, b)
        rows.append((kind, fid, a, b, pts, limit, ea, er, res, err, info["neval"], ier, last, left, ref))
    with open(out, "w") as fo:
        fo.write("// Generated by tests/data/gen_d01_reference.py: do not edit.\n")
        fo.write("// kind, integrand, a, b, npts, points, limit, epsabs, epsrel, result, abserr,\n")
        fo.write("// neval, ier, last, sorted left ends, 40-digit value (rounded)\n")
        for kind, fid, a, b, pts, limit, ea, er, res, err, neval, ier, last, left, ref in rows:
            p = ", ".join(float(x).hex() for x in pts) or "0"
            l = ", ".join(float(x).hex() for x in left)
            fo.write(f"{{{kind}, {fid}, {float(a).hex()}, {float(b).hex()}, {len(pts)}, {{{p}}}, {limit}, "
                     f"{float(ea).hex()}, {float(er).hex()}, {hexd(res)}, {hexd(err)}, {neval}, {ier}, {last},\n"
                     f" {{{l}}},\n {hexd(mp.mpf(ref)) if not (isinstance(ref, float) and math.isnan(ref)) else 'QV_NAN'}}},"
                     f"  // {F[fid][0]}\n")


if __name__ == "__main__":
    main()
