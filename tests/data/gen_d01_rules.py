#!/usr/bin/env python3
"""Gauss-Kronrod pairs (NG = 7, 10, 15, 20, 25, 30) computed from their
definition and rounded to the nearest double, for base/source/d.

The Kronrod-only nodes are the zeros of the Stieltjes polynomial E(NG+1),
found from exact rational arithmetic (E is orthogonal to P(NG) x^j for
j <= NG); the Kronrod weights make the 2NG+1 point rule exact for x^k,
k <= 2NG (solved at 120 digits); the Gauss weights are 2/((1-x^2) P'(x)^2).

Writes base/source/d/d01_gk_tables.inc: per pair the abscissae
xgk(1..NG+1) on [0, 1] from the outermost inwards (xgk(2), xgk(4), ... the
Gauss nodes), the Kronrod weights wgk(1..NG+1) and the Gauss weights
wg(1..ceil(NG/2)) (for odd NG the last is the centre's).
Run: python3 tests/data/gen_d01_rules.py"""
import os
from fractions import Fraction

import mpmath as mp

mp.mp.dps = 120


def legendre(n):
    """Coefficients (low to high) of P_n as Fractions."""
    p0, p1 = [Fraction(1)], [Fraction(0), Fraction(1)]
    if n == 0:
        return p0
    for k in range(1, n):
        # (k+1) P_{k+1} = (2k+1) x P_k - k P_{k-1}
        xp = [Fraction(0)] + p1
        nxt = [Fraction(0)] * (k + 2)
        for i, c in enumerate(xp):
            nxt[i] += Fraction(2 * k + 1, k + 1) * c
        for i, c in enumerate(p0):
            nxt[i] -= Fraction(k, k + 1) * c
        p0, p1 = p1, nxt
    return p1


def moment(m):
    return Fraction(0) if m % 2 else Fraction(2, m + 1)


def solve(a, b):
    """Exact Gaussian elimination."""
    n = len(b)
    a = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = next(r for r in range(c, n) if a[r][c] != 0)
        a[c], a[p] = a[p], a[c]
        for r in range(n):
            if r != c and a[r][c] != 0:
                f = a[r][c] / a[c][c]
                a[r] = [x - f * y for x, y in zip(a[r], a[c])]
    return [a[i][n] / a[i][i] for i in range(n)]


def stieltjes(ng):
    """Monic E_{ng+1} with the parity of ng+1: coefficients low to high."""
    p = legendre(ng)
    deg = ng + 1
    unknown = [k for k in range(deg) if (deg - k) % 2 == 0]
    conds = [j for j in range(ng + 1) if (ng + j + deg) % 2 == 0]
    assert len(conds) == len(unknown)

    def integral(j, k):  # int P_ng x^j x^k
        return sum(c * moment(i + j + k) for i, c in enumerate(p))

    a = [[integral(j, k) for k in unknown] for j in conds]
    b = [-integral(j, deg) for j in conds]
    sol = solve(a, b)
    coef = [Fraction(0)] * (deg + 1)
    coef[deg] = Fraction(1)
    for k, v in zip(unknown, sol):
        coef[k] = v
    return coef


def horner(coef, x):
    r = mp.mpf(0)
    for c in reversed(coef):
        r = r * x + mp.mpf(c.numerator) / c.denominator
    return r


def pair(ng):
    p = legendre(ng)
    dp = [i * c for i, c in enumerate(p)][1:]
    # Gauss nodes, positive ones descending.
    gauss = []
    for k in range(1, ng // 2 + 1):
        x0 = mp.cos(mp.pi * (k - mp.mpf(1) / 4) / (ng + mp.mpf(1) / 2))
        x = mp.findroot(lambda t: horner(p, t), x0, tol=mp.mpf(10) ** -110)
        gauss.append(x)
    gauss.sort(reverse=True)
    e = stieltjes(ng)
    # Kronrod-only nodes interlace with the Gauss nodes: one above the largest,
    # one between consecutive ones, and for odd ng one between the smallest
    # positive Gauss node and the centre (for even ng the centre itself).
    edges = [mp.mpf(1)] + gauss + ([mp.mpf(0)] if ng % 2 else [])
    kron = []
    for hi, lo in zip(edges[:-1], edges[1:]):
        x = mp.findroot(lambda t: horner(e, t), (lo, hi), solver="anderson", tol=mp.mpf(10) ** -110)
        assert lo < x < hi
        kron.append(x)
    # xgk: outermost first, Kronrod-only at odd positions.
    xgk = []
    for i in range(ng):
        xgk.append(kron[i // 2] if i % 2 == 0 else gauss[i // 2])
    assert len(xgk) == ng
    xgk.append(mp.mpf(0))
    # Kronrod weights by exactness on even powers (symmetric rule).
    nodes = xgk
    n = ng + 1
    a = mp.matrix(n, n)
    b = mp.matrix(n, 1)
    for r in range(n):
        for c in range(n):
            a[r, c] = (2 if c < ng else 1) * nodes[c] ** (2 * r)
        b[r] = mp.mpf(2) / (2 * r + 1)
    w = mp.lu_solve(a, b)
    wgk = [w[i] for i in range(n)]
    # Gauss weights: positive nodes descending, then the centre for odd ng.
    gnodes = gauss + ([mp.mpf(0)] if ng % 2 else [])
    wg = [2 / ((1 - x * x) * horner(dp, x) ** 2) for x in gnodes]
    # Checks: exactness degree 3ng+1 (even ng) or 3ng+2, Gauss degree 2ng-1.
    deg = 3 * ng + 1 + (ng % 2)
    for k in range(0, deg + 1, 2):
        s = wgk[ng] * (1 if k == 0 else 0) + sum(2 * wgk[i] * xgk[i] ** k for i in range(ng))
        assert abs(s - mp.mpf(2) / (k + 1)) < mp.mpf(10) ** -90, (ng, k)
    for k in range(0, 2 * ng, 2):
        s = sum(2 * wg[i] * gauss[i] ** k for i in range(len(gauss)))
        if ng % 2:
            s += wg[-1] * (1 if k == 0 else 0)
        assert abs(s - mp.mpf(2) / (k + 1)) < mp.mpf(10) ** -90, (ng, k)
    return xgk, wgk, wg


def near(v):
    return mp.libmp.to_float(mp.mpf(v)._mpf_, rnd="n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "base", "source", "d", "d01_gk_tables.inc")
    lines = [
        "// Gauss-Kronrod pairs, generated by tests/data/gen_d01_rules.py: do not edit.",
        "// Per pair: xgk(1..NG+1) on [0, 1] from the outermost inwards (even",
        "// positions Gauss nodes, the last the centre), wgk(1..NG+1), wg(1..ceil(NG/2)).",
    ]
    for ng in (7, 10, 15, 20, 25, 30):
        xgk, wgk, wg = pair(ng)
        for name, vals in (("xgk", xgk), ("wgk", wgk), ("wg", wg)):
            lines.append(f"inline constexpr double k{name.capitalize()}{ng}[{len(vals)}] = {{")
            for v in vals:
                d = near(v)
                lines.append(f"    {d.hex()},  // {mp.nstr(v, 25)}")
            lines.append("};")
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
