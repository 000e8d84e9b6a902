#!/usr/bin/env python3
"""Writes g05_quasi_tables.inc: the tables of the quasi-random generators.

- kPolyDeg/kPolyA (50000 rows): row 1 is (0, 0); row j >= 2 is the (j-1)-th
  primitive polynomial modulo 2, ordered by degree and then by the coefficient
  word a = a_1 2^(s-2) + ... + a_(s-1). Found here by testing the order of x.
- kJoeKuoM (16 words per dimension 3..10000): m_2..m_17 of the direction
  numbers of Joe and Kuo (their 21201-dimension set, as SciPy ships it in
  scipy/stats/_sobol_direction_numbers.npz); their polynomials are checked
  against the ones found here.
- kBfPoly (39), kBfVinit (39 x 8, column by column), kBfA (40), kBfM (40 x 7):
  the polynomials and initial values of Bratley and Fox (ACM TOMS 659).
- kIrred (318 x 13, column-major): the first 318 irreducible polynomials over
  GF(2) by value, degree then coefficients of x^0..x^11.
- kFaurePrimes (40): the smallest odd prime >= k (3 for k = 1, 2).

Run: /usr/bin/python3 gen_g05_quasi.py > g05_quasi_tables.inc
"""
import os
import sys

import numpy as np

ROWS = 50000


def factor(n):
    f, d = [], 2
    while d * d <= n:
        if n % d == 0:
            f.append(d)
            while n % d == 0:
                n //= d
        d += 1
    if n > 1:
        f.append(n)
    return f


def mulmod(a, b, p, s):
    """Carry-less product of a and b (degree < s) reduced modulo p (degree s), vectorised over p."""
    r = np.zeros_like(p)
    for i in range(s):
        r ^= ((b >> np.uint64(i)) & np.uint64(1)) * (a << np.uint64(i))
    for bit in range(2 * s - 2, s - 1, -1):
        r ^= ((r >> np.uint64(bit)) & np.uint64(1)) * (p << np.uint64(bit - s))
    return r


def powx(e, p, s):
    """x^e modulo each p."""
    base = np.full_like(p, 2 if s > 1 else 1)  # x mod p (x = 1 mod x+1)
    r = np.ones_like(p)
    while e:
        if e & 1:
            r = mulmod(r, base, p, s)
        base = mulmod(base, base, p, s)
        e >>= 1
    return r


def primitive(s):
    """Coefficient words of the primitive polynomials of degree s, increasing."""
    if s == 1:
        return [0]
    a = np.arange(1 << (s - 1), dtype=np.uint64)
    p = (np.uint64(1) << np.uint64(s)) | (a << np.uint64(1)) | np.uint64(1)
    n = (1 << s) - 1
    ok = powx(n, p, s) == 1
    for q in factor(n):
        ok &= powx(n // q, p, s) != 1
    return [int(x) for x in a[ok]]


def prim_table():
    deg, word = [0], [0]
    s = 1
    while len(deg) < ROWS:
        for w in primitive(s):
            if len(deg) == ROWS:
                break
            deg.append(s)
            word.append(w)
        s += 1
    return deg, word


def irreducibles(count):
    found = []
    v = 2
    while len(found) < count:
        d = v.bit_length() - 1
        ok = True
        for q in found:
            dq = q.bit_length() - 1
            if 2 * dq > d:
                break
            r = v
            while r.bit_length() - 1 >= dq:
                r ^= q << (r.bit_length() - 1 - dq)
            if r == 0:
                ok = False
                break
        if ok:
            found.append(v)
        v += 1
    return found


# Bratley and Fox, ACM TOMS 659: polynomials of dimensions 2..40 and the
# initial values column by column (dimension d from the column's first row).
BF_POLY = [3, 7, 11, 13, 19, 25, 37, 59, 47, 61, 55, 41, 67, 97, 91, 109, 103, 115, 131, 193, 137, 145, 143, 241,
           157, 185, 167, 229, 171, 213, 191, 253, 203, 211, 239, 247, 285, 369, 299]
BF_COLS = {
    1: (2, [1] * 39),
    2: (3, [1, 3, 1, 3, 1, 3, 3, 1, 3, 1, 3, 1, 3, 1, 1, 3, 1, 3, 1, 3, 1, 3, 3, 1, 3, 1, 3, 1, 3, 1, 1, 3, 1, 3, 1,
            3, 1, 3]),
    3: (4, [7, 5, 1, 3, 3, 7, 5, 5, 7, 7, 1, 3, 3, 7, 5, 1, 1, 5, 3, 3, 1, 7, 5, 1, 3, 3, 7, 5, 1, 1, 5, 7, 7, 5, 1,
            3, 3]),
    4: (6, [1, 7, 9, 13, 11, 1, 3, 7, 9, 5, 13, 13, 11, 3, 15, 5, 3, 15, 7, 9, 13, 9, 1, 11, 7, 5, 15, 1, 15, 11, 5,
            3, 1, 7, 9]),
    5: (8, [9, 3, 27, 15, 29, 21, 23, 19, 11, 25, 7, 13, 17, 1, 25, 29, 3, 31, 11, 5, 23, 27, 19, 21, 5, 1, 17, 13,
            7, 15, 9, 31, 9]),
    6: (14, [37, 33, 7, 5, 11, 39, 63, 27, 17, 15, 23, 29, 3, 21, 13, 31, 25, 9, 49, 33, 19, 29, 11, 19, 27, 15,
             25]),
    7: (20, [13, 33, 115, 41, 79, 17, 29, 119, 75, 73, 105, 7, 59, 65, 21, 3, 113, 61, 89, 45, 107]),
    8: (38, [7, 23, 39]),
}
DA40_QUOTED = [0, 0, 1, 1, 2, 1, 4, 2, 13, 7, 14, 11, 4, 1, 16, 13, 22, 19, 25, 1, 32, 4, 8, 7, 56, 14, 28, 19, 50,
               21, 42, 31, 62, 37, 41, 55, 59, 14, 56, 21]
PRIMES_QUOTED = [3, 3, 3, 5, 5, 7, 7, 11, 11, 11, 11, 13, 13, 17, 17, 17, 17, 19, 19, 23, 23, 23, 23, 29, 29, 29,
                 29, 29, 29, 31, 31, 37, 37, 37, 37, 37, 37, 41, 41, 41]


def check(cond, what):
    if not cond:
        sys.exit("check failed: " + what)


def main():
    deg, word = prim_table()
    # Row counts per degree and quoted rows.
    firsts = {1: 2, 2: 3, 3: 4, 4: 6, 5: 8, 6: 14, 7: 20, 8: 38, 9: 54, 10: 102, 11: 162, 12: 338, 13: 482,
              14: 1112, 15: 1868, 16: 3668, 17: 5716, 18: 13426, 19: 21202, 20: 48796}
    for s, r in firsts.items():
        check(deg[r - 1] == s and deg[r - 2] == s - 1, "first row of degree %d" % s)
    check(word[:20] == [0, 0, 1, 1, 2, 1, 4, 2, 4, 7, 11, 13, 14, 1, 13, 16, 19, 22, 25, 1], "first words")
    check(deg[9999] == 17 and word[9999] == 36335, "row 10000")

    import scipy.stats._qmc as qmc
    jk = np.load(os.path.join(os.path.dirname(qmc.__file__), "_sobol_direction_numbers.npz"))
    poly, vinit = jk["poly"], jk["vinit"]
    for j in range(1, 10000):  # dimension j + 1
        s = int(poly[j]).bit_length() - 1
        a = (int(poly[j]) >> 1) & ((1 << (s - 1)) - 1) if s > 1 else 0
        check(s == deg[j] and a == word[j], "Joe-Kuo polynomial of dimension %d" % (j + 1))
        check(vinit[j][0] == 1 and all(0 < vinit[j][k] < (2 << k) and vinit[j][k] % 2 for k in range(s)),
              "Joe-Kuo initial values of dimension %d" % (j + 1))
    dm = []
    for d in range(3, 10001):
        row = [int(v) for v in vinit[d - 1][1:17]]
        s = deg[d - 1]
        check(all(v == 0 for v in row[s - 1:]), "zeros beyond degree, dimension %d" % d)
        dm += row
    quoted = {3: [3], 4: [3, 1], 5: [1, 1], 6: [1, 3, 3], 7: [3, 5, 13], 8: [1, 5, 5, 17], 9: [1, 5, 5, 5],
              10: [1, 7, 11, 19],
              10000: [3, 7, 5, 13, 27, 127, 65, 115, 731, 1147, 283, 91, 14205, 2457, 57083, 35815]}
    for d, m in quoted.items():
        o = 16 * (d - 3)
        check(dm[o:o + len(m)] == m, "quoted Joe-Kuo row %d" % d)

    # Bratley and Fox.
    vin = [[0] * 8 for _ in range(41)]
    for k, (first, col) in BF_COLS.items():
        check(first + len(col) - 1 == 40, "column %d length" % k)
        for i, v in enumerate(col):
            vin[first + i][k - 1] = v
    bf_a, bf_m = [0], [[0] * 7, [0] * 7]
    for d in range(2, 41):
        p = BF_POLY[d - 2]
        s = p.bit_length() - 1
        check(s == deg[d - 1], "Bratley-Fox degree of dimension %d" % d)
        check(all(vin[d][k] % 2 == 1 and vin[d][k] < (2 << k) for k in range(s)), "BF values %d" % d)
        check(all(vin[d][k] == 0 for k in range(s, 8)), "BF zeros %d" % d)
        bf_a.append((p >> 1) & ((1 << (s - 1)) - 1) if s > 1 else 0)
        if d >= 3:
            bf_m.append(vin[d][1:8])
        else:
            bf_m.append([0] * 7)
    check(bf_a == DA40_QUOTED, "da40")
    check(vin[4][:3] == [1, 3, 7] and vin[40] == [1, 3, 3, 9, 9, 25, 107, 39], "quoted VINIT")
    check(bf_m[4][:2] == [3, 7] and bf_m[5][:2] == [1, 5] and bf_m[9][:4] == [3, 7, 13, 3] and
          bf_m[40] == [3, 3, 9, 9, 25, 107, 39], "quoted odm40")

    irr = irreducibles(318)
    check(irr[:6] == [2, 3, 7, 11, 13, 19] and irr[-1] == 3047, "irreducibles")

    primes = []
    for k in range(1, 41):
        q = max(k, 3)
        while q % 2 == 0 or any(q % f == 0 for f in range(3, q) if f * f <= q):
            q += 1
        primes.append(q)
    check(primes == PRIMES_QUOTED, "Faure primes")

    def arr(name, ctype, vals, per=16):
        out = ["inline constexpr %s %s[%d] = {" % (ctype, name, len(vals))]
        for i in range(0, len(vals), per):
            out.append("    " + ", ".join(str(v) for v in vals[i:i + per]) + ",")
        out.append("};")
        return "\n".join(out)

    print("// Generated by gen_g05_quasi.py; do not edit.")
    print(arr("kPolyDeg", "unsigned char", deg, 32))
    print(arr("kPolyA", "int", word))
    print(arr("kJoeKuoM", "int", dm))
    print(arr("kBfPoly", "int", BF_POLY))
    print(arr("kBfVinit", "int", [vin[d][k] for k in range(8) for d in range(2, 41)], 13))
    print(arr("kBfA", "int", bf_a))
    print(arr("kBfM", "int", [v for row in bf_m[1:] for v in row], 7))
    irr_tab = [0] * (318 * 13)
    for r, v in enumerate(irr):
        irr_tab[r] = v.bit_length() - 1
        for c in range(12):
            irr_tab[r + 318 * (c + 1)] = (v >> c) & 1
    print(arr("kIrred", "signed char", irr_tab, 32))
    print(arr("kFaurePrimes", "int", primes))


if __name__ == "__main__":
    main()
