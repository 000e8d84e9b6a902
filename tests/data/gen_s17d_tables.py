#!/usr/bin/env python3
"""Coefficient tables of the uniform large-order expansions of the Bessel
functions of complex argument (base/source/s/s17d_tables.hpp).

- c: the Debye polynomials u_k(t), k = 0..14, from u_0 = 1 and
  u_(k+1)(t) = t^2 (1 - t^2) u_k'(t) / 2 + (1/8) int_0^t (1 - 5 s^2) u_k(s) ds,
  exact rationals; each polynomial from t^(3k) down to t^k in steps of t^2.
- ar, br: lambda_s = (2s+1)(2s+3)...(6s-1) / (s! 144^s), mu_s = -(6s+1)/(6s-1) lambda_s,
  s = 0..13, exact rationals.
- gama, alfa, beta: the Taylor coefficients in w2 = 1 - z^2 of zeta/w2, of
  A_s(zeta) (s = 1..6) and of B_s(zeta) (s = 0..6), 30 each, where
  (2/3) zeta^(3/2) = atanh(w) - w, w = sqrt(w2), and (Olver)
    A_k = sum_{s=0}^{2k} mu_s zeta^(-3s/2) u_(2k-s)(1/w),
    B_k = -zeta^(-1/2) sum_{s=0}^{2k+1} lambda_s zeta^(-3s/2) u_(2k-s+1)(1/w)
  (lambda_s, mu_s with 144^s carry the factors (3/2)^s of the 216^s form).
  zeta = w2 G(w2) with G = (3/2 sum_k w2^k/(2k+3))^(2/3); every term is a
  Laurent series in w2 (its poles cancel in the sums; the script checks it).
  Power series are handled at 80 digits and rounded to the nearest double.

Run: /usr/bin/python3 tests/data/gen_s17d_tables.py  (writes the header)"""
import os
from fractions import Fraction as Fr

import mpmath as mp

mp.mp.dps = 80
NT = 30


def debye(kmax):
    """u_k as dicts power -> Fraction."""
    u = [{0: Fr(1)}]
    for k in range(kmax):
        p = u[-1]
        nxt = {}
        for m, c in p.items():
            if m > 0:  # t^2 (1 - t^2) m c t^(m-1) / 2
                nxt[m + 1] = nxt.get(m + 1, 0) + Fr(m) * c / 2
                nxt[m + 3] = nxt.get(m + 3, 0) - Fr(m) * c / 2
            # (1/8) int (1 - 5 s^2) c s^m
            nxt[m + 1] = nxt.get(m + 1, 0) + c / (8 * (m + 1))
            nxt[m + 3] = nxt.get(m + 3, 0) - 5 * c / (8 * (m + 3))
        u.append({m: c for m, c in nxt.items() if c != 0})
    return u


U = debye(15)


def lam(s):
    if s == 0:
        return Fr(1)
    num = 1
    for j in range(2 * s + 1, 6 * s, 2):
        num *= j
    f = 1
    for j in range(1, s + 1):
        f *= j
    return Fr(num, f * 144 ** s)


def mu(s):
    return Fr(1) if s == 0 else -Fr(6 * s + 1, 6 * s - 1) * lam(s)


# Laurent series in w2: (low, [coefficients from w2^low]), length L.
L = NT + 60


def ps_pow(a, alpha, n):
    """(sum a_k x^k)^alpha, a_0 != 0, n terms (J. C. P. Miller)."""
    g = [mp.mpf(0)] * n
    g[0] = a[0] ** alpha
    for m in range(1, n):
        s = mp.mpf(0)
        for k in range(1, min(m, len(a) - 1) + 1):
            s += ((alpha + 1) * k - m) * a[k] * g[m - k]
        g[m] = s / (m * a[0])
    return g


def ps_mul(a, b, n):
    return [mp.fsum(a[i] * b[m - i] for i in range(0, m + 1) if i < len(a) and m - i < len(b)) for m in range(n)]


S = [mp.mpf(1) / (2 * k + 3) for k in range(L)]
G = ps_pow([mp.mpf(3) / 2 * s for s in S], mp.mpf(2) / 3, L)   # zeta / w2


def add_into(acc, low, coeffs, scale):
    for i, c in enumerate(coeffs):
        acc[low + i] = acc.get(low + i, mp.mpf(0)) + scale * c


def term(s, j, extra_half):
    """zeta^(-3s/2) [zeta^(-1/2)] u_j(1/w) as a dict power -> coefficient.
    zeta^(-3s/2) = w^(-3s) G^(-3s/2); zeta^(-1/2) = w^(-1) G^(-1/2); u_j(1/w) = sum c w^(-m)."""
    gp = ps_pow(G, -mp.mpf(3 * s + extra_half) / 2, L)
    out = {}
    for m, c in U[j].items():
        wpow = -3 * s - m - extra_half      # even
        assert wpow % 2 == 0
        add_into(out, wpow // 2, gp, mp.mpf(c.numerator) / c.denominator)
    return out


def combine(terms):
    acc = {}
    for sc, t in terms:
        for p, c in t.items():
            acc[p] = acc.get(p, mp.mpf(0)) + sc * c
    return acc


def check_and_take(acc, what):
    big = max(abs(c) for c in acc.values())
    for p, c in acc.items():
        if p < 0:
            assert abs(c) < mp.mpf(10) ** -50 * big, (what, p, c)
    return [acc.get(p, mp.mpf(0)) for p in range(NT)]


def A(k):
    ts = [(mp.mpf(mu(s).numerator) / mu(s).denominator, term(s, 2 * k - s, 0)) for s in range(0, 2 * k + 1)]
    return check_and_take(combine(ts), "A%d" % k)


def B(k):
    ts = [(-mp.mpf(lam(s).numerator) / lam(s).denominator, term(s, 2 * k - s + 1, 1)) for s in range(0, 2 * k + 2)]
    return check_and_take(combine(ts), "B%d" % k)


def fmt(x):
    return repr(float(x))


def table(name, vals, per_line=4):
    lines = ["inline constexpr std::array<double, %d> %s{" % (len(vals), name)]
    for i in range(0, len(vals), per_line):
        lines.append("    " + ", ".join(fmt(v) for v in vals[i:i + per_line]) + ",")
    lines.append("};")
    return "\n".join(lines)


def main():
    c = []
    for k in range(15):
        for m in range(3 * k, k - 1, -2):
            f = U[k].get(m, Fr(0))
            c.append(mp.mpf(f.numerator) / f.denominator)
    assert len(c) == 120
    ar = [mp.mpf(lam(s).numerator) / lam(s).denominator for s in range(14)]
    br = [mp.mpf(mu(s).numerator) / mu(s).denominator for s in range(14)]
    gama = G[:NT]
    alfa = sum((A(k) for k in range(1, 7)), [])
    beta = sum((B(k) for k in range(0, 7)), [])
    # The first entries are the published ones.
    assert fmt(c[1]) == "-0.20833333333333334" and fmt(c[3]) == "0.3342013888888889"
    assert fmt(gama[0]) == "0.6299605249474366" and fmt(gama[1]) == "0.25198420997897464"
    assert abs(alfa[0] + mp.mpf(1) / 225) < 1e-30 and fmt(alfa[1]) == "-0.000922077922077922"
    assert fmt(beta[0]) == "0.01799887214135533" and fmt(beta[1]) == "0.005599649110643881"
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "base", "source", "s",
                       "s17d_tables.hpp")
    text = ("// Generated by tests/data/gen_s17d_tables.py (mpmath, 80 digits). Do not edit.\n//\n"
            "// The uniform large-order expansions: Debye polynomials (c), lambda_s and\n"
            "// mu_s (ar, br), and the Taylor coefficients in w2 = 1 - (z/nu)^2 of zeta/w2\n"
            "// (gama), A_1..A_6 (alfa) and B_0..B_6 (beta), 30 per block.\n"
            "#pragma once\n#include <array>\n\nnamespace qv::cbessel::tables {\n\n"
            + "\n\n".join([table("c", c), table("ar", ar), table("br", br), table("gama", gama),
                           table("alfa", alfa), table("beta", beta)])
            + "\n\n}  // namespace qv::cbessel::tables\n")
    with open(out, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
