#!/usr/bin/env python3
"""Generates the wavelet filter tables base/source/c/c09_filter_tables.hpp.

Daubechies (HAAR = DB1, DB2..DB10): the minimum-phase orthonormal scaling
filter by spectral factorisation of the half-band polynomial
    P(y) = sum_{k<p} C(p-1+k, k) y^k,  y = (2 - z - 1/z)/4,
keeping the roots inside the unit circle; scaled to sum sqrt(2).
Biorthogonal splines BIORr.d: the primal filter sqrt(2)((1+z)/2)^r and the
dual filter sqrt(2)((1+z)/2)^d sum_{n<l} C(l-1+n, n)((-1/z + 2 - z)/4)^n with
l = (r+d)/2, both centred in the common length.

The decomposition low-pass DLO is the usual tabulation reversed; the
reconstruction vectors are stored time-reversed, so RLO = DLO for the
orthogonal wavelets. High-pass: DHI[k] = (-1)^(k+1) RLO[NF-1-k],
RHI[k] = (-1)^(k+1) DLO[NF-1-k] (orthogonal: RLO = DLO).

Run: python3 tests/data/gen_c09_filters.py > base/source/c/c09_filter_tables.hpp
With python3-pywt installed it also cross-checks every table (stderr).
"""
import sys
from mpmath import mp, mpf, sqrt, binomial, polyroots, polyval

mp.dps = 60
SQ2 = sqrt(2)


def polymul(a, b):
    r = [mpf(0)] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            r[i + j] += x * y
    return r


def daubechies(p):
    """Usual tabulation h[0..2p-1] (h[0] the first, largest-phase-first)."""
    if p == 1:
        return [1 / SQ2, 1 / SQ2]
    # Roots of P(y), each gives z + 1/z = 2 - 4y; keep |z| < 1.
    coeffs = [binomial(p - 1 + k, k) for k in range(p)]  # ascending in y
    yroots = polyroots(list(reversed(coeffs)), maxsteps=500, extraprec=200)
    poly = [mpf(1)]
    zr = []
    for y in yroots:
        b = 2 - 4 * y  # z^2 - b z + 1 = 0
        disc = mp.sqrt(b * b - 4)
        z1, z2 = (b + disc) / 2, (b - disc) / 2
        zr.append(z1 if abs(z1) < 1 else z2)
    cpoly = [mp.mpc(1)]
    for z in zr:
        cpoly = polymul(cpoly, [mp.mpc(1), -z])
    poly = [mp.re(c) for c in cpoly]
    for _ in range(p):
        poly = polymul(poly, [mpf(1), mpf(1)])
    s = sum(poly)
    return [c * SQ2 / s for c in poly]


def bior(r, d):
    prim = [SQ2 * binomial(r, j) / mpf(2) ** r for j in range(r + 1)]
    l = (r + d) // 2
    # Laurent polynomials as plain lists; symmetric, so positions only matter
    # through centring.
    base = [mpf(1)]
    for _ in range(d):
        base = polymul(base, [mpf(1) / 2, mpf(1) / 2])
    acc = [mpf(0)]
    q = [mpf(1)]
    for n in range(l):
        term = [binomial(l - 1 + n, n) * c for c in q]
        # align centres: pad acc and term symmetric
        if len(term) > len(acc):
            pad = (len(term) - len(acc)) // 2
            acc = [mpf(0)] * pad + acc + [mpf(0)] * pad
        else:
            pad = (len(acc) - len(term)) // 2
            term = [mpf(0)] * pad + term + [mpf(0)] * pad
        acc = [a + b for a, b in zip(acc, term)]
        q = polymul(q, [mpf(-1) / 4, mpf(1) / 2, mpf(-1) / 4])
    dual = [SQ2 * c for c in polymul(base, acc)]
    return prim, dual


BIOR = [(1, 1, 2), (1, 3, 6), (1, 5, 10), (2, 2, 6), (2, 4, 10), (2, 6, 14), (2, 8, 18),
        (3, 1, 4), (3, 3, 8), (3, 5, 12), (3, 7, 16)]


def place(v, nf, r):
    n = len(v)
    start = nf // 2 - (n - 1) // 2 if r == 2 else (nf - n) // 2
    out = [mpf(0)] * nf
    for i, c in enumerate(v):
        out[start + i] = c
    return out


def hi(lo):
    nf = len(lo)
    return [(-1) ** (k + 1) * lo[nf - 1 - k] for k in range(nf)]


def tables():
    t = {}
    for p in range(1, 11):
        dlo = list(reversed(daubechies(p)))
        t[100 + p] = (dlo, hi(dlo), dlo, hi(dlo))
    for r, d, nf in BIOR:
        prim, dual = bior(r, d)
        dlo = place(dual, nf, r)
        rlo = place(prim, nf, r)
        t[300 + 10 * r + d] = (dlo, hi(rlo), rlo, hi(dlo))
    return t


def check_published(t):
    s = SQ2
    gold = {
        102: [-0.12940952255126037, 0.2241438680420134, 0.8365163037378079, 0.48296291314453416],
        101: [0.7071067811865476, 0.7071067811865476],
    }
    for code, v in gold.items():
        assert [float(c) for c in t[code][0]] == v, code
    assert [float(c) for c in t[101][1]] == [-0.7071067811865476, 0.7071067811865476]
    b22 = t[322]
    exp = {0: [0, -s / 8, s / 4, 3 * s / 4, s / 4, -s / 8], 2: [0, 0, s / 4, s / 2, s / 4, 0],
           1: [0, s / 4, -s / 2, s / 4, 0, 0], 3: [s / 8, s / 4, -3 * s / 4, s / 4, s / 8, 0]}
    for i, v in exp.items():
        assert all(abs(a - b) < mpf(10) ** -50 for a, b in zip(b22[i], v)), ("bior2.2", i)
    b31 = t[331]
    for a, b in zip(b31[0], [-s / 4, 3 * s / 4, 3 * s / 4, -s / 4]):
        assert abs(a - b) < mpf(10) ** -50
    for a, b in zip(b31[2], [s / 8, 3 * s / 8, 3 * s / 8, s / 8]):
        assert abs(a - b) < mpf(10) ** -50
    assert [float(c) for c in t[311][0]] == [float(c) for c in t[101][0]]


def check_pywt(t):
    try:
        import pywt
    except ImportError:
        return
    names = {100 + p: ("haar" if p == 1 else "db%d" % p) for p in range(1, 11)}
    names.update({300 + 10 * r + d: "bior%d.%d" % (r, d) for r, d, _ in BIOR})
    worst = 0.0
    for code, name in names.items():
        w = pywt.Wavelet(name)
        ours = [[float(c) for c in v] for v in t[code]]
        theirs = [w.dec_lo, w.dec_hi, list(reversed(w.rec_lo)), list(reversed(w.rec_hi))]
        for a, b in zip(ours, theirs):
            assert len(a) == len(b), name
            for x, y in zip(a, b):
                worst = max(worst, abs(x - y))
    print("pywt cross-check: largest difference %.3g" % worst, file=sys.stderr)


def main():
    t = tables()
    check_published(t)
    check_pywt(t)
    out = ["// Generated by tests/data/gen_c09_filters.py: wavelet filters to full",
           "// double precision (DLO, DHI, RLO, RHI; reconstruction vectors time-reversed).",
           "#pragma once", "", "namespace qv::c09 {", "",
           "struct FilterSet {", "    int code;", "    int nf;", "    const double* v;  // DLO, DHI, RLO, RHI",
           "};", ""]
    for code, sets in t.items():
        vals = []
        for v in sets:
            vals.extend(repr(float(c)) for c in v)
        out.append("inline constexpr double kF%d[] = {" % code)
        for i in range(0, len(vals), 4):
            out.append("    " + ", ".join(vals[i:i + 4]) + ",")
        out.append("};")
    out.append("")
    out.append("inline constexpr FilterSet kFilterSets[] = {")
    for code, sets in t.items():
        out.append("    {%d, %d, kF%d}," % (code, len(sets[0]), code))
    out.append("};")
    out.append("")
    out.append("}  // namespace qv::c09")
    print("\n".join(out))


if __name__ == "__main__":
    main()
