#!/usr/bin/env python3
"""Reference values of the Bessel-type functions of real argument (40
significant digits with mpmath, then rounded to the nearest double) for
tests/s: J0, J1, Y0, Y1, Ai, Bi, Ai', Bi', K0, K1, I0, I1 (plain and scaled)
and ber, bei, ker, kei, and the zeros of J, Y, J' and Y'.

Writes tests/data/s_bessel.inc: one table per function of {argument, value},
arguments as hexadecimal doubles (exact), values rounded to nearest; every
interval of the engines is sampled, with both sides of each break point and
the tiny and huge ends. Zeros: {order, mode, index, zero}.
Run: python3 tests/data/gen_s_bessel.py  (deterministic: fixed seed)."""
import math
import os
import random

import mpmath as mp

mp.mp.dps = 40
rng = random.Random(20261218)


def near(v):
    return mp.libmp.to_float(mp.mpf(v)._mpf_, rnd="n")


def rep(f):
    if f == 0.0:
        return "-0.0" if math.copysign(1.0, f) < 0 else "0.0"
    return repr(f)


def uni(lo, hi, n):
    return [rng.uniform(lo, hi) for _ in range(n)]


def logs(lo, hi, n, sign=1.0):
    return [sign * 10.0 ** rng.uniform(lo, hi) for _ in range(n)]


def around(*pts):
    out = []
    for p in pts:
        out += [p, math.nextafter(p, math.inf), math.nextafter(p, -math.inf)]
    return out


tables = []


def table(name, xs, f):
    rows = []
    for x in xs:
        rows.append("    {%s, %s}," % (float(x).hex(), rep(near(f(mp.mpf(x))))))
    tables.append("inline constexpr Ref1 %s[] = {\n%s\n};\n" % (name, "\n".join(rows)))


def neg(xs):
    return xs + [-x for x in xs[::3]]


jx = (uni(0, 8, 60) + around(8.0, 3.2e-9) + [1e-12, 1e-300, 2.404825557695773, 3.831705970207512, 5.520078110286311]
      + uni(8, 30, 40) + uni(30, 1000, 30) + logs(3, 16, 30) + [1e16])
yx = (uni(0, 8, 60) + around(8.0, 3.2e-9, 7.9e-10) + [1e-12, 1e-300, 0.8935769662791675, 2.197141326031017]
      + uni(8, 30, 40) + uni(30, 1000, 30) + logs(3, 16, 30) + [1e16, 3e-308])
table("kJ0", neg(jx), lambda x: mp.besselj(0, x))
table("kJ1", neg(jx), lambda x: mp.besselj(1, x))
table("kY0", yx, lambda x: mp.bessely(0, x))
table("kY1", yx, lambda x: mp.bessely(1, x))

ax = (uni(0, 4.5, 40) + uni(4.5, 9, 30) + uni(9, 103.8, 30) + uni(-5, 0, 40) + uni(-12, -5, 30) + uni(-100, -12, 20)
      + around(4.5, 9.0, -5.0) + [1e-10, -1e-10, 103.8, -1000.0, -1e4] + [math.nextafter(2.0 ** -53, 1)])
table("kAi", ax, mp.airyai)
table("kBi", ax + [104.1], mp.airybi)
table("kAip", ax + [104.1], lambda x: mp.airyai(x, derivative=1))
table("kBip", ax + [104.1], lambda x: mp.airybi(x, derivative=1))

kx = (uni(0, 1, 40) + uni(1, 2, 25) + uni(2, 4, 25) + uni(4, 50, 30) + uni(50, 705, 20) + logs(-300, -1, 20)
      + around(1.0, 2.0, 4.0, 3.2e-9, 7.9e-10) + [3.3e-9, 705.09, 3e-308])
table("kK0", kx, lambda x: mp.besselk(0, x))
table("kK1", kx, lambda x: mp.besselk(1, x))
ksx = kx + logs(3, 19, 20) + [1e19, 1e20, 1e300, 1e-18, 2e-18]
table("kK0s", ksx, lambda x: mp.exp(x) * mp.besselk(0, x))
table("kK1s", ksx, lambda x: mp.exp(x) * mp.besselk(1, x))
ix = (uni(0, 4, 40) + uni(4, 12, 30) + uni(12, 711.6, 30) + logs(-300, -1, 10) + around(4.0, 12.0) + [711.6, 3.2e-9, 3.3e-9])
ix = neg(ix)
table("kI0", ix, lambda x: mp.besseli(0, x))
table("kI1", ix, lambda x: mp.besseli(1, x))
isx = ix + logs(3, 300, 20) + [1e300, -1e300, 1e-17, 1e-18, 2e-17]
table("kI0s", isx, lambda x: mp.exp(-abs(x)) * mp.besseli(0, x))
table("kI1s", isx, lambda x: mp.exp(-abs(x)) * mp.besseli(1, x))

bx = uni(0, 5, 50) + uni(5, 50.4818, 40) + around(5.0, 0.000343, 0.000596) + [50.4818, 1e-200, 1e-5]
bx = neg(bx)
# ber + i bei = J0(x e^(3 pi i/4)) and ker + i kei = K0(x e^(pi i/4)): the
# references come from those identities.
table("kBer", bx, lambda x: mp.besselj(0, abs(x) * mp.expjpi(mp.mpf(3) / 4)).real)
table("kBei", bx, lambda x: mp.besselj(0, abs(x) * mp.expjpi(mp.mpf(3) / 4)).imag)
kkx = (uni(0, 1, 40) + uni(1, 3, 30) + uni(3, 30, 30) + uni(30, 997.26, 20) + around(1.0, 3.0, 0.000343)
       + [997.26, 1e-200, 1e-5, 1e-160])
table("kKer", kkx, lambda x: mp.besselk(0, x * mp.expjpi(mp.mpf(1) / 4)).real)
table("kKei", kkx, lambda x: mp.besselk(0, x * mp.expjpi(mp.mpf(1) / 4)).imag)



def jy_large(nu, x):
    """J, J', Y, Y' of order nu at x >= 2 (Steed's method: the continued
    fractions for J'/J and for (J' + iY')/(J + iY) at the fractional order,
    the Wronskian, then the recurrences over the integer part), for orders
    beyond mpmath's series."""
    eps = mp.mpf(10) ** (-mp.mp.dps - 2)
    tiny = mp.mpf(10) ** -300
    nl = int(nu + mp.mpf(1) / 2)
    xmu = nu - nl
    xi = 1 / x
    xi2 = 2 * xi
    h = max(nu * xi, tiny)
    b = xi2 * nu
    d = mp.mpf(0)
    c = h
    sign = 1
    i = 0
    while True:
        i += 1
        b += xi2
        d = b - d
        if abs(d) < tiny:
            d = tiny
        c = b - 1 / c
        if abs(c) < tiny:
            c = tiny
        d = 1 / d
        de = c * d
        h = de * h
        if d < 0:
            sign = -sign
        if abs(de - 1) < eps:
            break
    rjl = sign * mp.mpf(10) ** -200
    rjpl = h * rjl
    rjl1, rjp1 = rjl, rjpl
    fact = nu * xi
    for _ in range(nl):
        t = fact * rjl + rjpl
        fact -= xi
        rjpl = fact * t - rjl
        rjl = t
    f = rjpl / rjl
    a = mp.mpf(1) / 4 - xmu * xmu
    p = -xi / 2
    q = mp.mpf(1)
    br, bi = 2 * x, mp.mpf(2)
    fact = a * xi / (p * p + q * q)
    cr, ci = br + q * fact, bi + p * fact
    den = br * br + bi * bi
    dr, di = br / den, -bi / den
    dlr, dli = cr * dr - ci * di, cr * di + ci * dr
    p, q = p * dlr - q * dli, p * dli + q * dlr
    i = 1
    while True:
        i += 1
        a += 2 * (i - 1)
        bi += 2
        dr, di = a * dr + br, a * di + bi
        fact = a / (cr * cr + ci * ci)
        cr, ci = br + cr * fact, bi - ci * fact
        den = dr * dr + di * di
        dr, di = dr / den, -di / den
        dlr, dli = cr * dr - ci * di, cr * di + ci * dr
        p, q = p * dlr - q * dli, p * dli + q * dlr
        if abs(dlr - 1) + abs(dli) < eps:
            break
    w = 2 / (mp.pi * x)
    gam = (p - f) / q
    rjmu = mp.sqrt(w / ((p - f) * gam + q))
    if rjl < 0:
        rjmu = -rjmu
    rymu = rjmu * gam
    rymup = rymu * (p + q / gam)
    ry1 = xmu * xi * rymu - rymup
    fact = rjmu / rjl
    rj, rjp = rjl1 * fact, rjp1 * fact
    for k in range(1, nl + 1):
        rymu, ry1 = ry1, (xmu + k) * xi2 * ry1 - rymu
    return rj, rjp, rymu, nu * xi * rymu - ry1


def zero_large(nu, mode, s):
    """Zero s of J, Y, J' or Y' of a large order by Newton's method from the
    leading term of the uniform expansion, on the values of jy_large."""
    first = {1: mp.mpf("2.338107410459767"), 2: mp.mpf("1.173713222709128"),
             3: mp.mpf("1.018792971647471"), 4: mp.mpf("2.294439682614123")}
    if s == 1:
        a = first[mode]
    else:
        k = {1: 1, 2: 3, 3: 3, 4: 1}[mode]
        t = 3 * mp.pi / 8 * (4 * s - k)
        a = mp.power(t, mp.mpf(2) / 3)
    x = nu + a * mp.cbrt(nu / 2)
    for _ in range(40):
        j, jp, y, yp = jy_large(nu, x)
        c, cp = (j, jp) if mode in (1, 3) else (y, yp)
        if mode <= 2:
            step = c / cp
        else:
            cpp = -cp / x - (1 - nu * nu / (x * x)) * c
            step = cp / cpp
        x -= step
        if abs(step) < x * mp.mpf(10) ** -32:
            break
    return x


# Zeros: orders 0, 0.5, 1, 5, 50 (the first 30 of each mode), 100000 (the
# first 3, beyond mpmath's own zeros).
zrows = []
for nu in [0.0, 0.5, 1.0, 5.0, 50.0, 100000.0]:
    count = 30 if nu < 1000 else 3
    for mode in (1, 2, 3, 4):
        for s in range(1, count + 1):
            if nu > 1000:
                z = zero_large(mp.mpf(nu), mode, s)
            elif mode in (1, 2):
                z = mp.besseljzero(nu, s) if mode == 1 else mp.besselyzero(nu, s)
            else:
                # (mpmath counts x = 0 as the first zero of J0', as s17alf does.)
                z = mp.besseljzero(nu, s, derivative=1) if mode == 3 else mp.besselyzero(nu, s, derivative=1)
            zrows.append("    {%r, %d, %d, %s}," % (nu, mode, s, rep(near(z))))
tables.append("inline constexpr RefZero kZeros[] = {\n%s\n};\n" % "\n".join(zrows))

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "s_bessel.inc")
with open(out, "w") as fh:
    fh.write("// Generated by tests/data/gen_s_bessel.py (mpmath, 40 digits, rounded to double). Do not edit.\n")
    fh.write("// Rows: {argument as an exact hexadecimal double, nearest double of the value};\n")
    fh.write("// zeros: {order, mode, index, zero}.\n\n")
    fh.write("\n".join(tables))
