#!/usr/bin/env python3
"""Reference values of Dawson's integral, w(z), the Fresnel integrals, the
elliptic integrals and functions, the theta functions and the associated
Legendre functions (mpmath, 40 significant digits, then rounded to the
nearest double) for tests/s.

Writes tests/data/s_periph.inc: one table per function, rows of arguments as
exact hexadecimal doubles followed by the values rounded to nearest.
Principal values (R_C with y < 0, R_J with r < 0, Pi with n sin^2 > 1) are
the real parts of mpmath's analytic continuation.
Run: python3 tests/data/gen_s_periph.py  (deterministic: fixed seed)."""
import os
import random

import mpmath as mp

mp.mp.dps = 40
rng = random.Random(20261218)


def near(v):
    return mp.libmp.to_float(mp.mpf(v)._mpf_, rnd="n")


def rep(v):
    f = near(v)
    return repr(f) if f != 0 else "0.0"


def hexd(v):
    return float(v).hex()


def uniform(lo, hi, n):
    return [rng.uniform(lo, hi) for _ in range(n)]


def logspace(lo, hi, n):
    return [10.0 ** rng.uniform(lo, hi) for _ in range(n)]


tables = []


def table(name, rows, f, nvals=1):
    out = []
    for args in rows:
        vals = f(*[mp.mpf(a) for a in args])
        if nvals == 1:
            vals = [vals]
        out.append("    {%s}," % ", ".join([hexd(a) for a in args] + [rep(v) for v in vals]))
    width = len(rows[0]) + nvals
    tables.append("inline constexpr double %s[][%d] = {\n%s\n};\n" % (name, width, "\n".join(out)))


def dawson(x):
    return mp.sqrt(mp.pi) / 2 * mp.exp(-x * x) * mp.erfi(x)


xs = uniform(-4, 4, 60) + uniform(4, 40, 30) + logspace(-12, -8, 5) + logspace(1.5, 9, 20) + [4.0, -4.0, 4.0000001, 1e-3]
table("kDawson", [(x,) for x in xs], dawson)


def wofz(x, y):
    with mp.workdps(60):
        z = mp.mpc(x, y)
        w = mp.exp(-z * z) * mp.erfc(-1j * z)
    return [w.real, w.imag]


zs = ([(rng.uniform(-12, 12), rng.uniform(-12, 12)) for _ in range(120)]
      + [(rng.uniform(-100, 100), rng.uniform(0, 100)) for _ in range(30)]
      + [(rng.uniform(-6, 6), rng.uniform(-6, 0)) for _ in range(30)]
      + [(x, 0.0) for x in uniform(-30, 30, 15)] + [(0.0, y) for y in uniform(-5, 20, 10)]
      + [(1e-10, 1e-10), (5.0, 0.0), (30.0, 0.0), (8.7, 10.0), (8.72, 0.1), (0.1, 10.06), (1e4, 1e4)])
table("kWofz", zs, wofz, 2)

fx = uniform(-3, 3, 60) + uniform(3, 30, 60) + uniform(-30, -3, 20) + logspace(1.5, 5.4, 20) + logspace(-6, -3, 10) \
    + [3.0, 3.0000000000000004, 5.0, 5.5, 2.0e5, 2.7e5, 1.0e6, 4.0e9]
table("kFresnelS", [(x,) for x in fx], mp.fresnels)
table("kFresnelC", [(x,) for x in fx], mp.fresnelc)

# Carlson's integrals: moderate, spread, and scaled arguments.
rc_rows = ([(rng.uniform(0, 10), rng.uniform(0.01, 10)) for _ in range(40)]
           + [(10.0 ** rng.uniform(-300, 300), 10.0 ** rng.uniform(-300, 300)) for _ in range(30)]
           + [(rng.uniform(0, 10), -rng.uniform(0.01, 10)) for _ in range(30)]
           + [(0.0, 2.0), (2.0, 2.0), (1e-310, 1e308), (1e308, 1e-310), (1e-308, 2e-308), (1.5e307, 2e307)])
table("kRC", rc_rows, lambda x, y: mp.elliprc(x, y, pv=True) if y < 0 else mp.elliprc(x, y))


def spread3():
    return (10.0 ** rng.uniform(-200, 200), 10.0 ** rng.uniform(-200, 200), 10.0 ** rng.uniform(-200, 200))


rf_rows = ([(rng.uniform(0, 10), rng.uniform(0, 10), rng.uniform(0.01, 10)) for _ in range(40)]
           + [spread3() for _ in range(30)]
           + [(0.0, 1.0, 2.0), (1.0, 1.0, 1.0), (1e-310, 1e-309, 1e-308), (1e308, 1e307, 1e-310), (0.0, 1e-310, 1e308),
              (1e308, 1.5e308, 1e308), (2e-310, 1e-5, 1.5e307)])
table("kRF", rf_rows, mp.elliprf)
rd_rows = ([(rng.uniform(0, 10), rng.uniform(0, 10), rng.uniform(0.01, 10)) for _ in range(40)]
           + [(10.0 ** rng.uniform(-100, 100), 10.0 ** rng.uniform(-100, 100), 10.0 ** rng.uniform(-100, 100))
              for _ in range(20)] + [(0.0, 2.0, 1.0), (1.0, 1.0, 1.0)])
table("kRD", rd_rows, mp.elliprd)
rj_rows = ([(rng.uniform(0, 10), rng.uniform(0.01, 10), rng.uniform(0.01, 10), rng.uniform(0.01, 10))
            for _ in range(40)]
           + [(rng.uniform(0, 10), rng.uniform(0.01, 10), rng.uniform(0.01, 10), -rng.uniform(0.01, 10))
              for _ in range(30)]
           + [(10.0 ** rng.uniform(-50, 50), 10.0 ** rng.uniform(-50, 50), 10.0 ** rng.uniform(-50, 50),
               10.0 ** rng.uniform(-50, 50)) for _ in range(15)] + [(0.0, 1.0, 2.0, 3.0), (2.0, 3.0, 4.0, 5.0)])
table("kRJ", rj_rows, lambda x, y, z, r: mp.re(mp.elliprj(x, y, z, r)))

# Legendre forms: phi in [0, pi/2], m below 1 (also negative), m > 1 within m sin^2 phi <= 1.
half_pi = float(mp.pi / 2)
leg = [(rng.uniform(0, half_pi), rng.uniform(-5, 1)) for _ in range(50)]
for _ in range(15):
    m = rng.uniform(1, 10)
    leg.append((float(mp.asin(1 / mp.sqrt(m))) * rng.uniform(0, 1), m))
leg += [(half_pi, 0.5), (half_pi, -1e3), (1.0, 1.0), (1e-10, 0.3), (0.5, -1e6)]
table("kEllipF", leg, lambda phi, m: mp.ellipf(phi, m))
table("kEllipE", leg, lambda phi, m: mp.ellipe(phi, m))
pi_rows = [(rng.uniform(-5, 5), a, b) for a, b in leg if b < 1] + [(0.9, half_pi, 0.5), (2.0, 1.2, 0.3), (-3, 1.0, 0.99)]
table("kEllipPi", pi_rows, lambda n, phi, m: mp.re(mp.ellippi(n, phi, m)))
mk = uniform(-10, 1, 40) + [1 - 10.0 ** -k for k in range(1, 16)] + [-1e10, -1e100, 0.0, 0.5]
table("kEllipK", [(m,) for m in mk], mp.ellipk)
table("kEllipEc", [(m,) for m in mk], mp.ellipe)


def jacobi(u, m):
    return [mp.ellipfun(f, u, m=m) for f in ("sn", "cn", "dn")]


jr = ([(rng.uniform(-10, 10), rng.uniform(0, 1)) for _ in range(40)]
      + [(rng.uniform(-10, 10), rng.uniform(-10, 0)) for _ in range(20)]
      + [(rng.uniform(-10, 10), rng.uniform(1, 10)) for _ in range(20)]
      + [(0.7, 1.0), (0.7, 0.0), (20.0, 1.0 - 1e-12), (1e-5, 0.5), (3.0, 1e-9)])
table("kJacobi", jr, lambda u, m: [mp.re(v) for v in jacobi(u, m)], 3)


def jacobi_c(x, y, m):
    z = mp.mpc(x, y)
    out = []
    for v in jacobi(z, m):
        v = mp.mpc(v)
        out += [v.real, v.imag]
    return out


jc = ([(rng.uniform(-3, 3), rng.uniform(-3, 3), rng.uniform(0, 1)) for _ in range(40)]
      + [(0.5, 0.7, 0.0), (0.5, 0.7, 1.0), (1.3, -0.4, 0.5), (2.0, 0.0, 0.3)])
table("kJacobiComplex", jc, jacobi_c, 6)


def theta(k, x, q):
    n = {0: 4, 1: 1, 2: 2, 3: 3, 4: 4}[int(k)]
    return mp.jtheta(n, mp.pi * x, q)


th = []
for k in range(5):
    th += [(k, rng.uniform(-3, 3), rng.uniform(0, 0.99)) for _ in range(25)]
    th += [(k, rng.uniform(-3, 3), rng.uniform(0.99, 0.99999)) for _ in range(5)]
    th += [(k, 0.25, 0.5), (k, 0.0, 0.3), (k, 0.5, 0.77), (k, 1.75, 0.9)]
table("kTheta", th, theta)


def general_e2(x, y, akp, a, b):
    z = mp.mpc(x, y)

    def f(t):
        s = t * z
        return (a + b * s * s) / ((1 + s * s) * mp.sqrt(1 + s * s) * mp.sqrt(1 + akp * akp * s * s)) * z

    v = mp.quad(f, [0, 0.25, 0.5, 0.75, 1])
    return [v.real, v.imag]


ge = ([(rng.uniform(0.01, 3), rng.uniform(-3, 3), rng.uniform(-2, 2), rng.uniform(-2, 2), rng.uniform(-2, 2))
       for _ in range(40)]
      + [(0.5, 0.5, 0.0, 1.0, 1.0), (0.5, -0.5, 0.0, 1.0, 2.0), (1.0, 2.0, 1.0, 1.0, 1.0), (1.0, 2.0, -1.0, 2.0, 1.0),
         (2.0, 0.0, 0.3, 1.0, 0.0), (0.1, 0.9, 3.0, 1.0, 1.0)])
table("kGeneralE2", ge, general_e2, 2)


# Associated Legendre functions from the definition: (1 - x^2)^(m/2) d^m/dx^m P_n(x).
def legendre_poly(n):
    """Coefficients of P_n, lowest power first, as exact fractions (mpf at high precision)."""
    c = [mp.mpf(0)] * (n + 1)
    for k in range(n // 2 + 1):
        c[n - 2 * k] = (-1) ** k * mp.factorial(2 * n - 2 * k) / (2 ** n * mp.factorial(k) * mp.factorial(n - k)
                                                                  * mp.factorial(n - 2 * k))
    return c


def assoc(n, m, x):
    am = abs(m)
    if n < am:
        return mp.mpf(0)
    c = legendre_poly(n)
    d = sum(c[j] * mp.factorial(j) / mp.factorial(j - am) * x ** (j - am) for j in range(am, n + 1))
    v = (1 - x * x) ** (mp.mpf(am) / 2) * d
    if m < 0:
        v *= mp.factorial(n - am) / mp.factorial(n + am)
    return v


def normalized(n, m, x):
    am = abs(m)
    if n < am:
        return mp.mpf(0)
    c = legendre_poly(n)
    d = sum(c[j] * mp.factorial(j) / mp.factorial(j - am) * x ** (j - am) for j in range(am, n + 1))
    v = (1 - x * x) ** (mp.mpf(am) / 2) * d
    return mp.sqrt((n + mp.mpf(1) / 2) * mp.factorial(n - am) / mp.factorial(n + am)) * v


lp = []
for mode, m, nl in ((1, 0, 100), (2, 0, 100), (1, 1, 30), (1, -1, 30), (1, 3, 40), (2, 3, 40), (1, -5, 30),
                    (2, -5, 30), (1, 12, 43), (2, 20, 35), (2, 27, 28), (1, 27, 28)):
    for x in [rng.uniform(-1, 1) for _ in range(4)] + [0.6, 0.999999, -1.0]:
        lp.append((mode, m, nl, x))
rows = []
with mp.workdps(80):
    for mode, m, nl, x in lp:
        f = assoc if mode == 1 else normalized
        for n in range(nl + 1):
            rows.append("    {%d, %d, %d, %d, %s, %s}," % (mode, m, nl, n, hexd(x), rep(f(n, m, mp.mpf(x)))))
tables.append("// {MODE, M, NL, n, x, P_n^M(x)}\ninline constexpr double kLegendre[][6] = {\n%s\n};\n" % "\n".join(rows))

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "s_periph.inc"), "w") as fh:
    fh.write("// Generated by tests/data/gen_s_periph.py (mpmath, 40 digits, rounded to double). Do not edit.\n"
             "// Rows: arguments as exact hexadecimal doubles, then the nearest doubles of the values.\n\n")
    fh.write("\n".join(tables))
