#!/usr/bin/env python3
"""Reference values of the elementary special functions (40 significant
digits with mpmath, then rounded to the nearest double) for tests/s.

Writes tests/data/s_elem.inc: one table per function of {argument(s), value},
arguments as hexadecimal doubles (exact), values rounded to nearest.
Run: python3 tests/data/gen_s_elem.py  (deterministic: fixed seed)."""
import math
import os
import random

import mpmath as mp

mp.mp.dps = 40
rng = random.Random(20261217)


def hexd(v):
    return float(v).hex()


def near(v):
    """The double nearest to an mpf (mpmath rounds to nearest on conversion)."""
    return mp.libmp.to_float(mp.mpf(v)._mpf_, rnd="n")


def rep(v):
    f = float(v)
    if f == 0.0:
        return "0.0" if str(f)[0] != "-" else "-0.0"
    return repr(f) if abs(f) > 0 else "0.0"


def uniform(lo, hi, n):
    return [rng.uniform(lo, hi) for _ in range(n)]


def logspace(lo, hi, n, sign=1.0):
    return [sign * 10.0 ** rng.uniform(lo, hi) for _ in range(n)]


tables = []


def table(name, xs, f):
    rows = []
    for x in xs:
        v = f(mp.mpf(x))
        rows.append("    {%s, %s}," % (hexd(x), rep(near(v))))
    tables.append("inline constexpr Ref1 %s[] = {\n%s\n};\n" % (name, "\n".join(rows)))


# ln(1+x): the series region [-0.2929, 0.4142] and the logarithm beyond.
log1p_x = (uniform(-0.2929, 0.4142, 150) + uniform(-0.9999, -0.2929, 40) + uniform(0.4142, 20, 40)
           + logspace(-300, -1, 40) + logspace(-300, -1, 40, -1.0) + logspace(1, 300, 20)
           + [0.4, -0.29, 0.42, -0.3, 1.0, 1e-20, -0.9999999999])
table("kLog1p", log1p_x, lambda x: mp.log1p(x))

# tan: moderate, large, and the doubles nearest multiples of pi/2.
tan_x = (uniform(-1.6, 1.6, 80) + uniform(-20, 20, 80) + uniform(-1e6, 1e6, 40) + logspace(6, 13, 30)
         + logspace(6, 13, 10, -1.0) + [float(k * mp.pi) for k in range(1, 40)]
         + [float(k * mp.pi / 2) + 1e-6 for k in (3, 5, 101, 1001)] + [1.5707963267948, 1e13, -1e13, 1e-300])
table("kTan", tan_x, lambda x: mp.tan(x))

arc_x = (uniform(-1, 1, 150) + [1 - 2.0 ** -k for k in range(2, 53, 3)] + [-(1 - 2.0 ** -k) for k in range(2, 53, 5)]
         + logspace(-300, -1, 20) + [1.0, -1.0, 0.7071067811865476, 0.7071067811865475, -0.7071067811865476])
table("kArcsin", arc_x, lambda x: mp.asin(x))
table("kArccos", arc_x, lambda x: mp.acos(x))

hyp_x = (uniform(-1, 1, 80) + uniform(-20, 20, 80) + logspace(-300, -1, 20) + logspace(-300, -1, 10, -1.0)
         + [1.0, -1.0, 18.715, -18.715, 0.5, 1e-10])
table("kTanh", hyp_x, lambda x: mp.tanh(x))
sinh_x = hyp_x + uniform(-708, 708, 60) + [708.0, -708.0, 707.9]
table("kSinh", sinh_x, lambda x: mp.sinh(x))
table("kCosh", sinh_x, lambda x: mp.cosh(x))

artanh_x = (uniform(-1, 1, 150) + [1 - 2.0 ** -k for k in range(2, 53, 3)] + logspace(-300, -1, 20)
            + [0.7071067811865476, 0.7071067811865475, -0.5, 0.9999999999999999])
table("kArtanh", [x for x in artanh_x if abs(x) < 1], lambda x: mp.atanh(x))
arsinh_x = (uniform(-1, 1, 80) + uniform(-100, 100, 60) + logspace(-300, 300, 60) + logspace(-300, 300, 20, -1.0)
            + [1.0, -1.0, 1e9, 2e9, -2e9])
table("kArsinh", arsinh_x, lambda x: mp.asinh(x))
arcosh_x = ([1 + 2.0 ** -k for k in range(1, 53, 2)] + uniform(1, 2, 60) + uniform(2, 100, 60) + logspace(2, 300, 40)
            + [1e9, 2e9, 2.0, 1.0000000000000002])
table("kArcosh", arcosh_x, lambda x: mp.acosh(x))

# Gamma: positive to 170, negative away from the poles.
gamma_x = (uniform(0.001, 10, 100) + uniform(10, 170, 60) + logspace(-17, -3, 20)
           + [x for x in uniform(-170, -0.001, 120) if abs(x - round(x)) > 1e-3]
           + [0.5, 1.0, 2.0, 170.0, -2.5, 1e-18, -1e-18])
table("kGamma", gamma_x, lambda x: mp.gamma(x))
lgamma_x = (uniform(1e-15, 1.5, 80) + uniform(1.5, 4, 60) + uniform(4, 12, 60) + uniform(12, 1000, 60)
            + logspace(3, 305, 60) + logspace(-300, -16, 20) + [1.0, 2.0, 0.6796875, 0.5, 12.0, 1e80, 2.5e305])
table("kLogGamma", lgamma_x, lambda x: mp.loggamma(x))
neg_lg = [x for x in uniform(-60, -0.001, 100) if abs(x - round(x)) > 1e-6] + [-0.5, -3 - 1e-10, -2.999999999, -1e-15]
rows = []
for x in neg_lg:
    g = mp.gamma(mp.mpf(x))
    rows.append("    {%s, %s, %s}," % (hexd(x), rep(near(mp.log(abs(g)))), "-1.0" if g < 0 else "1.0"))
tables.append("inline constexpr Ref2 kSignedLogGamma[] = {\n%s\n};\n" % "\n".join(rows))

# Error functions and normal tails over all regions.
erf_x = (uniform(-0.46875, 0.46875, 60) + uniform(-4, 4, 80) + uniform(-10, 10, 60) + uniform(4, 26.5, 40)
         + logspace(-300, -1, 20) + [0.46875, -0.46875, 4.0, -4.0, 10.0, -10.0, 26.5, 1e-5]
         + [math.nextafter(b, b * 2) for b in (0.46875, -0.46875, 4.0, -4.0)]
         + [math.nextafter(b, 0) for b in (0.46875, -0.46875, 4.0, -4.0)])
table("kErf", erf_x, lambda x: mp.erf(x))
erfc_x = [x for x in erf_x if x > -6.5] + uniform(-6.4, 0, 20)
table("kErfc", erfc_x, lambda x: mp.erfc(x))
erfcx_x = [x for x in erf_x if x > -26] + uniform(-26, -4, 20) + logspace(1, 7.6, 20)
table("kErfcx", erfcx_x, lambda x: mp.exp(x * x) * mp.erfc(x))
norm_x = uniform(-8, 8, 100) + uniform(-37, -8, 40) + uniform(8, 37, 20) + [0.0, 1.0, -1.0, 5.0, -5.0]
table("kNormalLower", norm_x, lambda x: mp.ncdf(x))
table("kNormalUpper", norm_x, lambda x: mp.ncdf(-x))

# exp(z): parts compared relative to |exp z|.
rows = []
for x, y in ([(rng.uniform(-700, 700), rng.uniform(-50, 50)) for _ in range(60)] + [(0.0, 0.0), (1.0, 1.0), (708.0, 1.0),
                                                                                     (-800.0, 1.0), (0.5, 1e7)]):
    w = mp.exp(mp.mpc(x, y))
    rows.append("    {%s, %s, %s, %s}," % (hexd(x), hexd(y), rep(near(w.real)), rep(near(w.imag))))
tables.append("inline constexpr RefZ kExp[] = {\n%s\n};\n" % "\n".join(rows))

# Incomplete gamma ratios over the four methods.
pairs = []
for _ in range(50):                                       # uniform expansion
    a = 10 ** rng.uniform(1.31, 4)
    pairs.append((a, a * rng.uniform(0.72, 1.38)))
for _ in range(60):                                       # power series and continued fraction
    a = 10 ** rng.uniform(-3, 2.5)
    pairs.append((a, a * 10 ** rng.uniform(-2, 1)))
for _ in range(40):                                       # small x
    pairs.append((10 ** rng.uniform(-4, 0.2), rng.uniform(0.001, 1.5)))
pairs += [(20.0, 20.0), (19.99, 20.0), (0.3, 0.1), (1.0, 1.0), (0.5, 2.0), (100.0, 50.0), (3.0, 1e-5),
          (1e-3, 1e-10), (5.0, 200.0)]
rows = []
for a, x in pairs:
    p = mp.gammainc(mp.mpf(a), 0, mp.mpf(x), regularized=True)
    q = mp.gammainc(mp.mpf(a), mp.mpf(x), mp.inf, regularized=True)
    # Condition numbers: |x dP/dx / P| + |a dP/da / P|, the same for Q (an
    # ulp of the argument moves the value by about this many ulps).
    am, xm = mp.mpf(a), mp.mpf(x)
    dx = xm ** (am - 1) * mp.exp(-xm) / mp.gamma(am)
    da = mp.diff(lambda t: mp.gammainc(t, 0, xm, regularized=True), am)
    cp = abs(xm * dx / p) + abs(am * da / p)
    cq = abs(xm * dx / q) + abs(am * da / q)
    rows.append("    {%s, %s, %s, %s, %.3g, %.3g}," % (hexd(a), hexd(x), rep(near(p)), rep(near(q)), cp, cq))
tables.append("inline constexpr RefPQ kIncGamma[] = {\n%s\n};\n" % "\n".join(rows))

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "s_elem.inc")
with open(out, "w") as f:
    f.write("// Generated by tests/data/gen_s_elem.py (mpmath, 40 digits, rounded to double). Do not edit.\n")
    f.write("// Rows: {argument(s) as exact hexadecimal doubles, nearest double of the value(s)}.\n\n")
    f.write("\n".join(tables))
print("wrote", out)
