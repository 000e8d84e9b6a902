#!/usr/bin/env python3
"""Reference runs of the weighted quadrature tests: SciPy's QUADPACK
(dqawoe for sine and cosine weights on a finite range, dqawfe on [a, inf),
dqawse for the algebraic-logarithmic weights, dqawce for the principal
value, all with full output) and 40-digit mpmath values of the same
integrals, for tests/d.

Writes tests/data/d01_weighted.inc: one row per case with the kind, the
integrand id (the C++ test defines the same integrands with the same
operations), the range, the weight parameters, LIMIT (LIMLST for kind 1),
the tolerances, SciPy's result, error estimate, evaluation count, error code
and subinterval (cycle) count, and the mpmath value.
Run with Debian's python3 (python3-scipy, python3-mpmath):
    /usr/bin/python3 tests/data/gen_d01_weighted.py"""
import math
import os

import mpmath as mp
from scipy.integrate import _quadpack as Q

mp.mp.dps = 40
inf = math.inf

# id: (name, double function, mpmath function)
F = {
    0: ("exp(-x)", lambda x: math.exp(-x), lambda x: mp.exp(-x)),
    1: ("sqrt x", lambda x: math.sqrt(x), lambda x: mp.sqrt(x)),
    2: ("1/(1+x^2)", lambda x: 1.0 / (1.0 + x * x), lambda x: 1 / (1 + x * x)),
    3: ("x exp(-x)", lambda x: x * math.exp(-x), lambda x: x * mp.exp(-x)),
    4: ("exp(x)", lambda x: math.exp(x), lambda x: mp.exp(x)),
    5: ("1", lambda x: 1.0, lambda x: mp.mpf(1)),
    6: ("1/(5x^3+6)", lambda x: 1.0 / (5.0 * x * x * x + 6.0), lambda x: 1 / (5 * x**3 + 6)),
    7: ("1/(1+x)", lambda x: 1.0 / (1.0 + x), lambda x: 1 / (1 + x)),
}

# kind 0: dqawoe (p1 = omega, key 1 cos / 2 sin); kind 1: dqawfe (b unused,
# limit = LIMLST; the cycles' LIMIT is 50); kind 2: dqawse (p1 = alfa,
# p2 = beta, key 1..4); kind 3: dqawce (p1 = c).
CASES = [
    # kind, id, a, b, p1, p2, key, limit, epsabs, epsrel
    (0, 0, 0.0, 1.0, 100.0, 0.0, 1, 50, 1e-12, 1e-10),
    (0, 1, 0.0, 1.0, 10.0 * math.pi, 0.0, 2, 50, 1e-12, 1e-10),
    (0, 1, 0.0, 1.0, 10.0 * math.pi, 0.0, 2, 3, 1e-12, 1e-10),
    (0, 2, 0.0, 10.0, 50.0, 0.0, 1, 50, 1e-12, 1e-10),
    (0, 3, 0.0, 5.0, 10.0, 0.0, 2, 50, 1e-12, 1e-10),
    (0, 0, 0.0, 1.0, -100.0, 0.0, 2, 50, 1e-12, 1e-10),
    (0, 0, 1.0, 0.0, 30.0, 0.0, 1, 50, 1e-12, 1e-10),
    (0, 4, 0.0, 1.0, 1.5, 0.0, 1, 50, 1e-12, 1e-10),
    (0, 1, 0.0, 1.0, 1e7, 0.0, 1, 200, 1e-15, 1e-13),
    (0, 1, 0.0, 1.0, 1e3, 0.0, 2, 100, 1e-14, 1e-12),
    (1, 0, 0.0, 0.0, 10.0, 0.0, 1, 50, 1e-10, 0.0),
    (1, 0, 0.0, 0.0, 1000.0, 0.0, 2, 50, 1e-10, 0.0),
    (1, 2, 0.0, 0.0, 1.0, 0.0, 1, 50, 1e-8, 0.0),
    (1, 2, 1.0, 0.0, 0.5, 0.0, 1, 50, 1e-8, 0.0),
    (1, 3, 0.0, 0.0, 2.5, 0.0, 2, 50, 1e-10, 0.0),
    (1, 0, 0.0, 0.0, -3.0, 0.0, 2, 50, 1e-10, 0.0),
    (1, 2, 0.0, 0.0, 1.0, 0.0, 1, 3, 1e-12, 0.0),
    (1, 7, 0.0, 0.0, 2.0, 0.0, 2, 50, 1e-9, 0.0),
    (2, 5, 0.0, 1.0, -0.5, -0.5, 1, 50, 1e-12, 1e-10),
    (2, 5, 0.0, 1.0, -0.5, -0.5, 2, 50, 1e-12, 1e-10),
    (2, 5, 0.0, 1.0, -0.5, -0.5, 3, 50, 1e-12, 1e-10),
    (2, 5, 0.0, 1.0, -0.5, -0.5, 4, 50, 1e-12, 1e-10),
    (2, 4, -1.0, 2.0, -0.5, 0.3, 1, 50, 1e-12, 1e-10),
    (2, 4, -1.0, 2.0, -0.5, 0.3, 2, 50, 1e-12, 1e-10),
    (2, 4, -1.0, 2.0, -0.5, 0.3, 3, 50, 1e-12, 1e-10),
    (2, 4, -1.0, 2.0, -0.5, 0.3, 4, 50, 1e-12, 1e-10),
    (2, 2, 0.0, 3.0, 0.0, 0.0, 1, 50, 1e-12, 1e-12),
    (2, 1, 0.0, 1.0, 0.0, 0.0, 2, 50, 1e-12, 1e-12),
    (2, 4, 0.0, 1.0, 2.5, -0.9, 3, 4, 1e-14, 1e-14),
    (3, 5, -1.0, 1.0, 0.5, 0.0, 0, 50, 1e-12, 1e-10),
    (3, 4, -1.0, 1.0, 0.3, 0.0, 0, 50, 1e-12, 1e-10),
    (3, 6, -1.0, 5.0, 0.0, 0.0, 0, 50, 0.0, 1e-8),
    (3, 4, 1.0, -1.0, 0.3, 0.0, 0, 50, 1e-12, 1e-10),
    (3, 4, 0.0, 1.0, 2.0, 0.0, 0, 50, 1e-12, 1e-10),
    (3, 2, -2.0, 3.0, 0.7, 0.0, 0, 5, 1e-14, 1e-14),
]


def scipy_run(kind, fid, a, b, p1, p2, key, limit, epsabs, epsrel):
    f = F[fid][1]
    if kind == 0:
        r = Q._qawoe(f, a, b, p1, key, (), 1, epsabs, epsrel, limit, 21, 1)
        info, ier = r[2], r[3]
        return r[0], r[1], info["neval"], ier, info["last"]
    if kind == 1:
        r = Q._qawfe(f, a, p1, key, (), 1, epsabs, limit, 50, 21)
        info, ier = r[2], r[3]
        return r[0], r[1], info["neval"], ier, info["lst"]
    if kind == 2:
        r = Q._qawse(f, a, b, (p1, p2), key, (), 1, epsabs, epsrel, limit)
        info, ier = r[2], r[3]
        return r[0], r[1], info["neval"], ier, info["last"]
    r = Q._qawce(f, a, b, p1, (), 1, epsabs, epsrel, limit)
    info, ier = r[2], r[3]
    return r[0], r[1], info["neval"], ier, info["last"]


def reference(kind, fid, a, b, p1, p2, key):
    g = F[fid][2]
    a, b, p1, p2 = mp.mpf(a), mp.mpf(b), mp.mpf(p1), mp.mpf(p2)
    if kind == 0:
        w = (lambda x: mp.cos(p1 * x)) if key == 1 else (lambda x: mp.sin(p1 * x))
        if fid == 1:
            # x^(1/2) e^(i w x) over [0, 1] in closed form.
            z = mp.hyp1f1(mp.mpf(1.5), mp.mpf(2.5), 1j * p1) / mp.mpf(1.5)
            return z.real if key == 1 else z.imag
        n = max(1, int(abs(p1) * abs(b - a) / 2))
        return mp.quad(lambda x: g(x) * w(x), mp.linspace(a, b, n + 1))
    if kind == 1:
        w = (lambda x: mp.cos(p1 * x)) if key == 1 else (lambda x: mp.sin(p1 * x))
        return mp.quadosc(lambda x: g(x) * w(x), [a, mp.inf], omega=abs(p1))
    if kind == 2 and fid in (4, 5):
        # g = exp(x) or 1: I(al, be) = int g (x-a)^al (b-x)^be in closed form;
        # the logarithms are its derivatives in al and be.
        L = b - a
        def I(al, be):
            v = L ** (al + be + 1) * mp.beta(al + 1, be + 1)
            if fid == 4:
                v *= mp.exp(a) * mp.hyp1f1(al + 1, al + be + 2, L)
            return v
        order = {1: (0, 0), 2: (1, 0), 3: (0, 1), 4: (1, 1)}[key]
        return mp.diff(I, (p1, p2), order)
    if kind == 2:
        def w(x):
            v = (x - a) ** p1 * (b - x) ** p2
            if key in (2, 4):
                v *= mp.log(x - a)
            if key in (3, 4):
                v *= mp.log(b - x)
            return v
        return mp.quad(lambda x: g(x) * w(x), [a, b])
    c = p1
    lo, hi = min(a, b), max(a, b)
    sign = 1 if b > a else -1
    if c <= lo or c >= hi:
        return sign * mp.quad(lambda x: g(x) / (x - c), [lo, hi])
    pv = mp.quad(lambda x: (g(x) - g(c)) / (x - c), [lo, c, hi]) + g(c) * mp.log((hi - c) / (c - lo))
    return sign * pv


# The modified Chebyshev moments of cos(p t) (even degrees) and sin(p t)
# (odd degrees) on [-1, 1], in the order of a row of the moment table.
MOMENT_P = [2.5, 10.0, 24.0, 24.5, 100.0, 1e4]


def moments(p):
    # T_n in powers of t, and the exact integrals of t^k e^(ipt) on [-1, 1]
    # by their recurrence, carried with 120 digits (its cancellation costs
    # fewer than 30).
    with mp.workdps(120):
        p = mp.mpf(p)
        ip = 1j * p
        e1, em1 = mp.exp(ip), mp.exp(-ip)
        I = [(e1 - em1) / ip]
        for k in range(1, 25):
            I.append((e1 - (-1) ** k * em1) / ip - k / ip * I[k - 1])
        row = []
        for j in range(1, 14):
            for n, part in ((2 * j - 2, "re"), (2 * j - 1, "im")):
                if n > 24 or (part == "im" and j > 12):
                    continue
                coeffs = mp.taylor(lambda t: mp.chebyt(n, t), 0, n)
                v = mp.fsum(coeffs[k] * I[k] for k in range(n + 1))
                row.append(v.real if part == "re" else v.imag)
        return [mp.mpf(v) for v in row]


def hx(v):
    return float(v).hex()


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "d01_weighted.inc")
    lines = ["// Generated by tests/data/gen_d01_weighted.py: do not edit.",
             "// kind, integrand, a, b, p1, p2, key, limit, epsabs, epsrel, result, abserr,",
             "// neval, ier, last, 40-digit value (rounded)"]
    for case in CASES:
        kind, fid, a, b, p1, p2, key, limit, epsabs, epsrel = case
        res, err, neval, ier, last = scipy_run(*case)
        ref = reference(kind, fid, a, b, p1, p2, key)
        lines.append("{%d, %d, %s, %s, %s, %s, %d, %d, %s, %s, %s, %s, %d, %d, %d, %s},  // %s" % (
            kind, fid, hx(a), hx(b), hx(p1), hx(p2), key, limit, hx(epsabs), hx(epsrel), hx(res), hx(err),
            neval, ier, last, hx(ref), F[fid][0]))
    with open(out, "w") as fh:
        fh.write("\n".join(lines) + "\n")
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "d01_moments.inc")
    lines = ["// Generated by tests/data/gen_d01_weighted.py: do not edit.",
             "// p, then the 25 moments of one row of the oscillatory moment table"]
    for p in MOMENT_P:
        lines.append("{%s, {%s}}," % (hx(p), ", ".join(hx(v) for v in moments(p))))
    with open(out, "w") as fh:
        fh.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
