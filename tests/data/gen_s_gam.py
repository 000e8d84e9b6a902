#!/usr/bin/env python3
"""Reference values of the exponential, cosine and sine integrals, psi and
the polygamma functions (real and complex argument), the complex and the
scaled log-gamma, the logarithm of the beta function and the incomplete beta
ratio (40 significant digits with mpmath, then rounded to the nearest double)
for tests/s.

Writes tests/data/s_gam.inc. Each row holds the arguments as exact
hexadecimal doubles, the value(s) rounded to nearest, and the condition
number of each value, |arg * f'(arg) / f| summed over the arguments (an
error of one unit in an argument moves the value by about that many units):
the tests divide each relative error by 1 + that number.
Run: python3 tests/data/gen_s_gam.py  (deterministic: fixed seed)."""
import math
import os
import random

import mpmath as mp

mp.mp.dps = 40
rng = random.Random(20261218)


def hexd(v):
    return float(v).hex()


def near(v):
    return mp.libmp.to_float(mp.mpf(v)._mpf_, rnd="n")


def rep(v):
    f = near(v)
    return repr(f) if f != 0 else "0.0"


def cnd(v):
    return "%.3g" % float(min(abs(v), mp.mpf("1e300")))


def uniform(lo, hi, n):
    return [rng.uniform(lo, hi) for _ in range(n)]


def logspace(lo, hi, n, sign=1.0):
    return [sign * 10.0 ** rng.uniform(lo, hi) for _ in range(n)]


tables = []


def real_table(name, xs, f, df):
    """Rows {x, f(x), cond}; df is f'."""
    rows = []
    for x in xs:
        xm = mp.mpf(x)
        # Extra digits for the values that cancel at large x (psi - ln x,
        # the scaled log-gamma) and for 1 + x at tiny x: 40 are left.
        with mp.workdps(50 + int(2 * abs(math.log10(abs(x))))):
            v = f(xm)
            c = 0 if v == 0 else xm * df(xm) / v
        rows.append("    {%s, %s, %s}," % (hexd(x), rep(v), cnd(c)))
    tables.append("inline constexpr RefC %s[] = {\n%s\n};\n" % (name, "\n".join(rows)))


# E1(x); for x < 0 the principal value -Ei(-x). E1'(x) = -exp(-x)/x.
def e1(x):
    return mp.e1(x) if x > 0 else -mp.ei(-x)


x0 = 0.3725074107813666
e1_x = (uniform(1e-6, 1, 40) + uniform(1, 2, 30) + uniform(2, 4, 30) + uniform(4, 50, 30) + uniform(50, 708.3, 20)
        + logspace(-300, -1, 20) + [-v for v in uniform(0, 6, 40)] + [-v for v in uniform(6, 12, 20)]
        + [-v for v in uniform(12, 24, 20)] + [-v for v in uniform(24, 708.3, 30)]
        + logspace(-20, -0.5, 40, -1.0)                       # the small negative arguments
        + [1.0, 2.0, 4.0, 3.0, 708.3, -708.3, -6.0, -12.0, -24.0, -1e-8, -1e-12, -1e-5, -0.1, -0.18, -0.2,
           -x0 * 0.5, -x0 * 0.49, -x0 * 0.51, -0.37, -0.38, -1e-20, -1e-16])
real_table("kE1", e1_x, e1, lambda x: -mp.exp(-x) / x)

ci_x = (uniform(1e-6, 16, 80) + uniform(16, 1000, 40) + logspace(3, 15.9, 20) + logspace(-300, -1, 10)
        + [1.0, 16.0, float(mp.nextfloat(16) if hasattr(mp, "nextfloat") else 16.000000000000004), 0.6165054856207162])
real_table("kCi", ci_x, mp.ci, lambda x: mp.cos(x) / x)
si_x = (uniform(-16, 16, 80) + uniform(16, 1000, 30) + uniform(-1000, -16, 20) + logspace(3, 16.9, 20)
        + logspace(-300, -1, 10) + [1.0, 16.0, -16.0, 16.000000000000004])
real_table("kSi", si_x, mp.si, lambda x: mp.sin(x) / x)

# psi(x) - ln x.
psi_x = (uniform(1e-3, 9, 60) + uniform(9, 100, 30) + logspace(2, 153, 30) + logspace(-16, -3, 20)
         + logspace(-300, -17, 10) + [1.0, 9.0, 0.5, 2.0, 1e-17])
real_table("kPsiMinusLn", psi_x, lambda x: mp.digamma(x) - mp.log(x),
           lambda x: mp.polygamma(1, x) - 1 / x)

# psi^(k)(x), 0 <= k <= 6, x not a non-positive integer.
rows = []
pk_x = (uniform(-10, 0, 60) + uniform(0, 30, 60) + logspace(-8, -1, 10) + logspace(2, 6, 10)
        + [-0.5, 1.0, 0.5, 1.4616321449683623, -2.5, 2.0]
        + logspace(2, 12, 20, -1.0) + [-99.5, -100.5, -101.25, -1e12 + 0.25, -2.0 ** 51 - 0.5])


def polygamma(k, x):
    """psi^(k)(x); far left by the reflection formula (mpmath would shift)."""
    if x > -50:
        return mp.polygamma(k, x)
    with mp.workdps(100):
        return (-1) ** k * mp.polygamma(k, 1 - x) - mp.pi * mp.diff(lambda t: mp.cot(mp.pi * t), x, k)


for x in pk_x:
    if x < 0 and abs(x - round(x)) < 1e-4:
        continue
    for k in ([rng.randrange(7)] if len(rows) > 20 else range(7)):
        xm = mp.mpf(x)
        v = polygamma(k, xm)
        c = xm * polygamma(k + 1, xm) / v
        rows.append("    {%s, %d, %s, %s}," % (hexd(x), k, rep(v), cnd(c)))
tables.append("inline constexpr RefK kPolygamma[] = {\n%s\n};\n" % "\n".join(rows))

# Scaled derivatives W(j, x) = sum (x + i)^-(j+1) (j >= 1), W(0, x) = -psi(x),
# for j = n ... n + 3: rows {x, n, W(n), W(n+1), W(n+2), W(n+3), cond of W(n)}.
rows = []
sd = ([(x, rng.randrange(0, 4)) for x in uniform(0.01, 30, 40)]
      + [(x, rng.randrange(1, 60)) for x in uniform(0.01, 30, 40)]
      + [(x, rng.randrange(1, int(700 / abs(math.log(x))) - 4)) for x in logspace(-3, -1, 10)]   # series method
      + [(x, rng.randrange(1, 10)) for x in logspace(2, 5, 10)]
      + [(1.0, 1), (1.0, 0), (0.5, 0), (9.0, 0), (20.0, 100)])


def W(j, x):
    return -mp.digamma(x) if j == 0 else mp.zeta(j + 1, x)


for x, n in sd:
    xm = mp.mpf(x)
    vs = [W(n + i, xm) for i in range(4)]
    c = abs(xm * (-mp.polygamma(1, xm) if n == 0 else -(n + 1) * mp.zeta(n + 2, xm)) / vs[0])
    rows.append("    {%s, %d, {%s}, %s}," % (hexd(x), n, ", ".join(rep(v) for v in vs), cnd(c)))
tables.append("inline constexpr RefScaled kScaledDerivs[] = {\n%s\n};\n" % "\n".join(rows))

# Complex log-gamma on the branch continuous off the negative real axis (the
# branch of mpmath's loggamma), and the complex polygamma functions.
zs = ([(rng.uniform(-20, 20), rng.uniform(-20, 20)) for _ in range(80)]
      + [(rng.uniform(-10, 0), 10 ** rng.uniform(-12, -1) * rng.choice([-1, 1])) for _ in range(30)]
      + [(rng.uniform(-10, 0), 0.0) for _ in range(10)]
      + [(rng.uniform(0, 40), rng.uniform(-1, 1)) for _ in range(20)]
      + [(10 ** rng.uniform(1, 8) * rng.choice([-1, 1]), 10 ** rng.uniform(1, 8) * rng.choice([-1, 1]))
         for _ in range(20)]
      + [(0.5, 0.0), (1.0, 0.0), (2.0, 0.0), (-2.0, 1e-10), (-2.5, 1.0), (-2.5, -1.0), (-0.5, 0.0),
         (7.0, 0.0), (6.99, 0.5), (0.5, 1e60), (-0.5, 1e60), (1e5, -1e5)])
zs = [(x, y) for x, y in zs if not (y == 0 and x <= 0 and x == round(x))]
rows = []
for x, y in zs:
    z = mp.mpc(x, y)
    v = mp.loggamma(z)
    c = abs(z * mp.digamma(z) / v) if v != 0 else 0
    rows.append("    {%s, %s, %s, %s, %s}," % (hexd(x), hexd(y), rep(v.real), rep(v.imag), cnd(c)))
tables.append("inline constexpr RefZC kLogGammaC[] = {\n%s\n};\n" % "\n".join(rows))

rows = []
for x, y in zs:
    if abs(y) > 1e7 or abs(x) > 1e7:
        continue
    z = mp.mpc(x, y)
    for k in ([rng.randrange(5)] if len(rows) > 15 else range(5)):
        v = mp.polygamma(k, z)
        c = abs(z * mp.polygamma(k + 1, z) / v)
        rows.append("    {%s, %s, %d, %s, %s, %s}," % (hexd(x), hexd(y), k, rep(v.real), rep(v.imag), cnd(c)))
tables.append("inline constexpr RefZK kPolygammaC[] = {\n%s\n};\n" % "\n".join(rows))

# ln Gamma(1 + x) - x ln x + x.
real_table("kScaledLogGamma",
           uniform(1e-3, 1, 30) + uniform(1, 15, 40) + uniform(15, 1000, 30) + logspace(3, 300, 30)
           + logspace(-300, -3, 20) + [1.0, 15.0, 14.999999999999998, 1e200, 0.5],
           lambda x: mp.loggamma(1 + x) - x * mp.log(x) + x,
           lambda x: mp.digamma(1 + x) - mp.log(x))

# ln B(a, b) over all the branches.
pairs = ([(10 ** rng.uniform(-3, 3.5), 10 ** rng.uniform(-3, 3.5)) for _ in range(80)]
         + [(rng.uniform(8, 100), rng.uniform(8, 100)) for _ in range(10)]
         + [(rng.uniform(1, 2), rng.uniform(1, 2)) for _ in range(10)]
         + [(rng.uniform(2, 8), rng.uniform(1000, 1e5)) for _ in range(10)]
         + [(rng.uniform(2, 8), rng.uniform(1, 8)) for _ in range(10)]
         + [(1.0, 1.0), (0.5, 0.5), (10.0, 10.0), (3.0, 2000.0), (3.0, 5.0)])
rows = []
for a, b in pairs:
    am, bm = mp.mpf(a), mp.mpf(b)
    v = mp.log(mp.beta(am, bm))
    s = mp.digamma(am + bm)
    c = abs(am * (mp.digamma(am) - s)) + abs(bm * (mp.digamma(bm) - s))
    c = c / abs(v) if v != 0 else 0
    rows.append("    {%s, %s, %s, %s}," % (hexd(a), hexd(b), rep(v), cnd(c)))
tables.append("inline constexpr RefAB kLogBeta[] = {\n%s\n};\n" % "\n".join(rows))

# The incomplete beta ratio over its methods: rows {a, b, x, I, 1 - I,
# cond I, cond 1 - I}.
cases = []
for _ in range(40):                                   # min(a, b) <= 1
    cases.append((10 ** rng.uniform(-4, 0), 10 ** rng.uniform(-4, 2.5), rng.uniform(0, 1)))
for _ in range(20):
    cases.append((10 ** rng.uniform(-4, 2.5), 10 ** rng.uniform(-4, 0), rng.uniform(0, 1)))
for _ in range(40):                                   # 1 < min, b0 < 40
    cases.append((rng.uniform(1, 40), rng.uniform(1, 40), rng.uniform(0, 1)))
for _ in range(30):                                   # continued fraction
    a = 10 ** rng.uniform(1.6, 4)
    b = 10 ** rng.uniform(1.6, 4)
    cases.append((a, b, a / (a + b) * rng.uniform(0.7, 1.3)))
for _ in range(15):                                   # asymptotic expansion
    a = 10 ** rng.uniform(2.1, 4)
    b = a * rng.uniform(0.5, 2)
    cases.append((a, b, a / (a + b) * (1 + rng.uniform(-0.01, 0.01))))
for _ in range(15):                                   # a large beside a small b
    cases.append((rng.uniform(15, 500), 10 ** rng.uniform(-2, 0), rng.uniform(0.9, 0.9999)))
cases += [(1.0, 1.0, 0.3), (2.0, 3.0, 0.9), (500.0, 500.0, 0.5), (0.5, 20.0, 0.05), (1e-20, 0.5, 0.3),
          (0.5, 1e-20, 0.3), (1e-16, 2.0, 0.4), (3.0, 1e-17, 0.2), (0.3, 0.4, 0.001), (0.1, 0.9, 0.2),
          (0.05, 0.5, 0.25), (5.0, 0.5, 0.999)]


def lower_tail(a, b, x):
    """I_x(a, b) for x at most the mean, from the series of 2F1(a + b, 1; a + 1; x)."""
    return (x ** a * (1 - x) ** b / (a * mp.beta(a, b))
            * mp.hyp2f1(a + b, 1, a + 1, x, maxterms=10 ** 6, maxprec=20000))


def ibeta(a, b, x):
    """(I, 1 - I), each from its own tail where it is the smaller."""
    if x <= a / (a + b):
        i = lower_tail(a, b, x)
        return i, 1 - i
    j = lower_tail(b, a, 1 - x)
    return 1 - j, j


rows = []
for a, b, x in cases:
    x = min(max(x, 1e-6), 1 - 1e-6)
    am, bm, xm = mp.mpf(a), mp.mpf(b), mp.mpf(x)
    i, j = ibeta(am, bm, xm)
    dx = xm ** (am - 1) * (1 - xm) ** (bm - 1) / mp.beta(am, bm)
    h = mp.mpf(10) ** -12
    k = 0 if xm <= am / (am + bm) else 1              # the tail computed directly
    da = (ibeta(am * (1 + h), bm, xm)[k] - ibeta(am * (1 - h), bm, xm)[k]) / (2 * h)
    db = (ibeta(am, bm * (1 + h), xm)[k] - ibeta(am, bm * (1 - h), xm)[k]) / (2 * h)
    s = abs(xm * dx) + abs(da) + abs(db)
    rows.append("    {%s, %s, %s, %s, %s, %s, %s}," % (hexd(a), hexd(b), hexd(x), rep(i), rep(j),
                                                      cnd(s / i if i else 0), cnd(s / j if j else 0)))
tables.append("inline constexpr RefBeta kIncBeta[] = {\n%s\n};\n" % "\n".join(rows))

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "s_gam.inc")
with open(out, "w") as f:
    f.write("// Generated by tests/data/gen_s_gam.py (mpmath, 40 digits, rounded to double). Do not edit.\n")
    f.write("// Rows: {argument(s) as exact hexadecimal doubles, nearest double of the value(s), condition numbers}.\n\n")
    f.write("\n".join(tables))
