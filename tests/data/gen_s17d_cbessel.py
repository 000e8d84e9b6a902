#!/usr/bin/env python3
"""Reference values of the Bessel function J and the Airy functions Ai, Ai',
Bi, Bi' of complex argument (tests/data/s17d_cbessel.inc), at 40 digits by
mpmath, with SciPy's values (jv/jve, airy/airye) beside them.

J: orders 0, 0.5, 1.3, 10, 50, 90 and 200 on rays in all four quadrants and
on the real and imaginary axes, |z| from 1e-6 to 1e4, sequences of N = 1, 3
or 20 members. Each member carries the scaled value exp(-|Im z|) J, the
unscaled value (NaN when it is not a normal double), and a scale for the
error: |J_nu| + |J_(nu+1)| (scaled), so that values near a zero of a real
argument are measured against their neighbourhood.

Airy: |z| <= 1 and beyond (1.5 to 500), on rays including arg z = +-2pi/3
and the negative real axis; scaled (exp(zeta) Ai, exp(-|Re zeta|) Bi) and
unscaled values, the same NaN rule.

K: a few sequences of K of complex argument for the K kernel's paths
(Temme's series with d = 0, |d| <= 0.1 and beyond, half-odd orders, the
fitted step count and the forward search, the underflow route, and the
continuation to the left half plane).

Run: /usr/bin/python3 tests/data/gen_s17d_cbessel.py"""
import math
import os

import mpmath as mp
import numpy as np
from scipy import special as sp

mp.mp.dps = 40


def d(x):
    """A double written so that it reads back exactly."""
    x = float(x)
    if math.isnan(x):
        return "kNaN"
    if math.isinf(x):
        return "kInf" if x > 0 else "-kInf"
    return repr(x)


def normal(v):
    a = abs(v)
    return a == 0 or (mp.mpf("1e-300") < a < mp.mpf("1e300"))


def cx(v):
    return complex(v) if normal(v) else complex(float("nan"), float("nan"))


ORDERS = [0, 0.5, 1.3, 10, 50, 90, 200]
RADII = [1e-6, 1e-3, 0.5, 1.5, 4.0, 12.0, 30.0, 75.0, 180.0, 1e3, 1e4]
ANGLES = [0.35, 1.25, 2.05, 2.9, -0.35, -1.25, -2.05, -2.9, 0.0, math.pi, math.pi / 2, -math.pi / 2]
NS = [1, 3, 20]


def jcases():
    out = []
    i = 0
    for nu in ORDERS:
        for r in RADII:
            for a in ANGLES[(i % 3)::3] + ([ANGLES[8 + (i % 4)]]):
                z = complex(r * math.cos(a), r * math.sin(a))
                if a == 0.0:
                    z = complex(r, 0.0)
                elif a == math.pi:
                    z = complex(-r, 0.0)
                elif a == math.pi / 2:
                    z = complex(0.0, r)
                elif a == -math.pi / 2:
                    z = complex(0.0, -r)
                n = NS[i % 3]
                if nu + n - 1 > 250:
                    n = 3
                out.append((nu, z, n))
                i += 1
    return out


def besselj(nu, z):
    """J_nu(z) = (z/2)^nu / Gamma(nu+1) 0F1(; nu+1; -z^2/4) (principal branch). mpmath's besselj
    loses the higher orders on the imaginary axis; the series form does not."""
    with mp.workdps(60):
        v = (z / 2) ** nu / mp.gamma(nu + 1) * mp.hyp0f1(nu + 1, -z * z / 4) if z != 0 else mp.besselj(nu, z)
    return +v


def jrows():
    cases = jcases()
    rows = []
    for ci, (nu, z, n) in enumerate(cases):
        zz = mp.mpc(z.real, z.imag)
        sc = mp.exp(-abs(mp.im(zz)))
        vals = [besselj(mp.mpf(nu) + k, zz) for k in range(n + 1)]
        js = sp.jve(nu + np.arange(n), z)
        ju = sp.jv(nu + np.arange(n), z)
        for k in range(n):
            s = vals[k] * sc
            scale = (abs(vals[k]) + abs(vals[k + 1])) * sc
            rows.append((ci, k, cx(s), cx(vals[k]), float(scale) if normal(scale) else 0.0, complex(js[k]),
                         complex(ju[k])))
    return cases, rows


def airy_points():
    pts = [0j, complex(1e-20, 0), complex(0.3, -0.2), complex(-0.5, 0.5), complex(0.6, 0.8), complex(-1.0, 0.0),
           complex(0.0, 1.0), complex(0.999, 0.0)]
    for r in [1.0000001, 1.5, 3.0, 7.0, 15.0, 40.0, 99.0, 101.0, 250.0, 500.0]:
        for a in [0.0, 0.7, -0.7, math.pi / 3, 2 * math.pi / 3, -2 * math.pi / 3, 2.6, -2.6, math.pi, 1.9]:
            if a == math.pi:
                pts.append(complex(-r, 0.0))
            elif a == 0.0:
                pts.append(complex(r, 0.0))
            else:
                pts.append(complex(r * math.cos(a), r * math.sin(a)))
    return pts


def airy_rows():
    rows = []
    for z in airy_points():
        zz = mp.mpc(z.real, z.imag)
        zeta = mp.mpf(2) / 3 * zz * mp.sqrt(zz)
        ai = [mp.airyai(zz, derivative=k) for k in (0, 1)]
        bi = [mp.airybi(zz, derivative=k) for k in (0, 1)]
        ea = mp.exp(zeta)
        eb = mp.exp(-abs(mp.re(zeta)))
        u = sp.airy(z)
        s = sp.airye(z)
        rows.append((z, [cx(ai[0] * ea), cx(ai[1] * ea), cx(bi[0] * eb), cx(bi[1] * eb)],
                     [cx(ai[0]), cx(ai[1]), cx(bi[0]), cx(bi[1])],
                     [complex(s[0]), complex(s[1]), complex(s[2]), complex(s[3])],
                     [complex(u[0]), complex(u[1]), complex(u[2]), complex(u[3])]))
    return rows


# K kernel cases: (order, z, N); the values are K (unscaled), 0 below the normal range.
KCASES = [(0.5, complex(1.0, 0.0), 2), (0.0, complex(0.5, 0.3), 2), (0.05, complex(1.2, -0.7), 3),
          (0.3, complex(0.0, 1.9), 2), (0.25, complex(1e-20, 0.0), 1), (0.0, complex(5.0, 5.0), 3),
          (1.7, complex(30.0, -40.0), 4), (2.0, complex(0.0, -2.0), 5), (99.0, complex(705.0, 3.0), 20),
          (1.0 / 3.0, complex(-3.0, 0.5), 1), (2.0 / 3.0, complex(-20.0, -30.0), 1)]


def krows():
    out = []
    for nu, z, n in KCASES:
        zz = mp.mpc(z.real, z.imag)
        vals = [mp.besselk(mp.mpf(nu) + k, zz) for k in range(n)]
        out.append([complex(v) if abs(v) > mp.mpf("2.3e-308") else complex(0.0, 0.0) for v in vals])
    return out


def c(v):
    return "{%s, %s}" % (d(v.real), d(v.imag))


def main():
    cases, rows = jrows()
    lines = ["// Generated by tests/data/gen_s17d_cbessel.py (mpmath, 40 digits; SciPy beside). Do not edit.",
             "// J cases: order, argument, N. J rows: case, member k, scaled and unscaled 40-digit values",
             "// (NaN: not a normal double), error scale, SciPy's scaled and unscaled values.",
             "// Airy rows: z; scaled Ai, Ai', Bi, Bi'; unscaled; SciPy scaled; SciPy unscaled.", ""]
    lines.append("inline const JCase kJCases[] = {")
    for nu, z, n in cases:
        lines.append("    {%s, %s, %d}," % (d(nu), c(z), n))
    lines.append("};")
    lines.append("inline const JRow kJRows[] = {")
    for ci, k, s, u, scale, js, ju in rows:
        lines.append("    {%d, %d, %s, %s, %s, %s, %s}," % (ci, k, c(s), c(u), d(scale), c(js), c(ju)))
    lines.append("};")
    lines.append("inline const KCase kKCases[] = {")
    for (nu, z, n), vals in zip(KCASES, krows()):
        lines.append("    {%s, %s, %d, {%s}}," % (d(nu), c(z), n, ", ".join(map(c, vals))))
    lines.append("};")
    lines.append("inline const AiryRow kAiryRows[] = {")
    for z, s, u, ss, su in airy_rows():
        lines.append("    {%s, {%s}, {%s}, {%s}, {%s}}," % (c(z), ", ".join(map(c, s)), ", ".join(map(c, u)),
                                                     ", ".join(map(c, ss)), ", ".join(map(c, su))))
    lines.append("};")
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "s17d_cbessel.inc")
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
