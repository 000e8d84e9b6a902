// The single-sequence transforms against a direct sum in long double, their
// identities, the bit identity of the in-place and work-array families, and
// the factor lists and permutations they rest on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "c06_support.hpp"
#include "qorvex/c06.h"

namespace {

using namespace c06test;

// The rms relative error of a transform of length N stays below
// kAccuracy * eps * sqrt(log2 N).
constexpr double kAccuracy = 2.0;
constexpr double kEps = 0x1p-53;

double bound(int n) { return kAccuracy * kEps * std::sqrt(std::log2(static_cast<double>(n))); }

std::vector<int> sample_ks(int n) {
    std::vector<int> ks;
    if (n <= 4096) return ks;   // every k
    for (int t = 0; t < 24; ++t) ks.push_back(static_cast<int>((static_cast<long long>(t) * 7919 * 131) % n));
    ks.push_back(n / 2);
    ks.push_back(n - 1);
    return ks;
}

struct Transformed {
    Vec re, im;
};

// Picks the listed k of a full result.
Transformed pick(const Vec& re, const Vec& im, const std::vector<int>& ks) {
    Transformed t;
    for (int k : ks) {
        t.re.push_back(re[k]);
        t.im.push_back(im[k]);
    }
    return t;
}

const int kLengths[] = {2,  3,  5,  7,  11, 13, 17, 19,  12,   16,   32,   36,    48,
                        60, 72, 14, 30, 96, 1024, 4096, 3*5*7*11, 10935, 30030, 67830, 510510};

TEST(C06Transforms, AgreeWithTheDirectSum) {
    for (int n : kLengths) {
        SCOPED_TRACE("N = " + std::to_string(n));
        const Vec x = data(n, 1), y = data(n, 2), zero(static_cast<std::size_t>(n), 0.0);
        std::vector<int> ks = sample_ks(n);
        const Direct dc = direct(x, y, ks), dr = direct(x, zero, ks);
        if (ks.empty())
            for (int k = 0; k < n; ++k) ks.push_back(k);
        Err e;
        // complex
        Vec cx = x, cy = y;
        c06ecfn_(cx.data(), cy.data(), &n, e.buf, &e.ierr, 200);
        ASSERT_EQ(e.ierr, 0);
        Transformed t = pick(cx, cy, ks);
        EXPECT_LE(rms_relative(t.re, t.im, dc), bound(n));
        // real to Hermitian
        Vec rx = x;
        c06eafn_(rx.data(), &n, e.buf, &e.ierr, 200);
        ASSERT_EQ(e.ierr, 0);
        Transformed h;
        for (int k : ks) {
            h.re.push_back(packed_re(rx, k));
            h.im.push_back(packed_im(rx, k));
        }
        EXPECT_LE(rms_relative(h.re, h.im, dr), bound(n));
        // Hermitian to real: the transform of the packed sequence rx is
        // x(-j mod N); against the direct sum of the Hermitian sequence.
        Vec hx = rx;
        c06ebfn_(hx.data(), &n, e.buf, &e.ierr, 200);
        ASSERT_EQ(e.ierr, 0);
        if (n <= 4096) {
            Vec zr(static_cast<std::size_t>(n)), zi(static_cast<std::size_t>(n));
            for (int k = 0; k < n; ++k) {
                zr[k] = packed_re(rx, k);
                zi[k] = packed_im(rx, k);
            }
            const Direct dh = direct(zr, zi);
            Transformed back = pick(hx, zero, ks);
            EXPECT_LE(rms_relative(back.re, back.im, dh), bound(n));
        }
        double worst = 0, size = 0;
        for (int j = 0; j < n; ++j) {
            worst = std::max(worst, std::fabs(hx[j] - x[(n - j) % n]));
            size = std::max(size, std::fabs(x[j]));
        }
        EXPECT_LE(worst, 8 * kEps * std::log2(n) * size);
    }
}

// Round trips and Parseval for long sequences.
TEST(C06Transforms, RoundTripsAndParsevalAtLargeN) {
    for (int n : {1 << 18, 1 << 20, 3 * 5 * 7 * 11 * 13 * 17 * 4, 9 * 25 * 49 * 4 * 11}) {
        SCOPED_TRACE("N = " + std::to_string(n));
        const Vec x = data(n, 3), y = data(n, 4);
        Err e;
        Vec cx = x, cy = y;
        c06ecfn_(cx.data(), cy.data(), &n, e.buf, &e.ierr, 200);
        ASSERT_EQ(e.ierr, 0);
        long double in = 0, out = 0;
        for (int j = 0; j < n; ++j) {
            in += static_cast<long double>(x[j]) * x[j] + static_cast<long double>(y[j]) * y[j];
            out += static_cast<long double>(cx[j]) * cx[j] + static_cast<long double>(cy[j]) * cy[j];
        }
        EXPECT_LE(std::fabs(static_cast<double>(out / in - 1)), bound(n));
        // conjugate, transform, conjugate inverts
        int one = 0;
        c06gcfn_(cy.data(), &n, e.buf, &one, 200);
        c06ecfn_(cx.data(), cy.data(), &n, e.buf, &e.ierr, 200);
        c06gcfn_(cy.data(), &n, e.buf, &one, 200);
        long double err = 0;
        for (int j = 0; j < n; ++j)
            err += (cx[j] - x[j]) * (cx[j] - x[j]) + (cy[j] - y[j]) * (cy[j] - y[j]);
        EXPECT_LE(static_cast<double>(sqrtl(err / in)), 2 * bound(n));
        // real: forward, conjugate, Hermitian transform inverts
        Vec rx = x;
        c06eafn_(rx.data(), &n, e.buf, &e.ierr, 200);
        c06gbfn_(rx.data(), &n, e.buf, &one, 200);
        c06ebfn_(rx.data(), &n, e.buf, &e.ierr, 200);
        long double rerr = 0, rin = 0;
        for (int j = 0; j < n; ++j) {
            rerr += (rx[j] - x[j]) * (rx[j] - x[j]);
            rin += static_cast<long double>(x[j]) * x[j];
        }
        EXPECT_LE(static_cast<double>(sqrtl(rerr / rin)), 2 * bound(n));
    }
}

TEST(C06Transforms, WorkArrayFamilyGivesTheSameBits) {
    std::vector<int> ns;
    for (int n = 2; n <= 5000; ++n)
        if (admissible(n)) ns.push_back(n);
    for (int n : {1 << 20, 510510, 67830, 19 * 19 * 17 * 17 * 16, 1594323})
        ns.push_back(n);
    for (int n : ns) {
        const Vec x = data(n, static_cast<unsigned long long>(n)), y = data(n, n + 7ull);
        Vec work(static_cast<std::size_t>(n));
        Err e;
        Vec a = x, b = x;
        c06eafn_(a.data(), &n, e.buf, &e.ierr, 200);
        c06fafn_(b.data(), &n, work.data(), e.buf, &e.ierr, 200);
        ASSERT_TRUE(same_bits(a, b)) << "real, N = " << n;
        a = x;
        b = x;
        c06ebfn_(a.data(), &n, e.buf, &e.ierr, 200);
        c06fbfn_(b.data(), &n, work.data(), e.buf, &e.ierr, 200);
        ASSERT_TRUE(same_bits(a, b)) << "Hermitian, N = " << n;
        a = x;
        b = x;
        Vec ay = y, by = y;
        c06ecfn_(a.data(), ay.data(), &n, e.buf, &e.ierr, 200);
        c06fcfn_(b.data(), by.data(), &n, work.data(), e.buf, &e.ierr, 200);
        ASSERT_TRUE(same_bits(a, b) && same_bits(ay, by)) << "complex, N = " << n;
    }
}

TEST(C06Transforms, Identities) {
    for (int n : {2, 6, 7, 30, 64, 210, 1000}) {
        SCOPED_TRACE("N = " + std::to_string(n));
        const Vec x = data(n, 5), y = data(n, 6);
        const double root = std::sqrt(static_cast<double>(n));
        Err e;
        // twice reverses the index
        Vec cx = x, cy = y;
        c06ecfn_(cx.data(), cy.data(), &n, e.buf, &e.ierr, 200);
        c06ecfn_(cx.data(), cy.data(), &n, e.buf, &e.ierr, 200);
        for (int j = 0; j < n; ++j) {
            EXPECT_NEAR(cx[j], x[(n - j) % n], 1e-14 * n);
            EXPECT_NEAR(cy[j], y[(n - j) % n], 1e-14 * n);
        }
        // constant and impulse
        Vec ones(static_cast<std::size_t>(n), 1.0), zeros(static_cast<std::size_t>(n), 0.0);
        Vec c1 = ones, c2 = zeros, r1 = ones;
        c06ecfn_(c1.data(), c2.data(), &n, e.buf, &e.ierr, 200);
        c06eafn_(r1.data(), &n, e.buf, &e.ierr, 200);
        EXPECT_NEAR(c1[0], root, 4 * kEps * root);
        EXPECT_NEAR(r1[0], root, 4 * kEps * root);
        for (int k = 1; k < n; ++k) {
            EXPECT_NEAR(c1[k], 0.0, 1e-14);
            EXPECT_NEAR(r1[k], 0.0, 1e-14);
        }
        Vec i1 = zeros, i2 = zeros, ir = zeros, ih = zeros;
        i1[0] = ir[0] = 1.0;
        ih[0] = 1.0;
        c06ecfn_(i1.data(), i2.data(), &n, e.buf, &e.ierr, 200);
        c06eafn_(ir.data(), &n, e.buf, &e.ierr, 200);
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(i1[k], 1.0 / root);
            EXPECT_EQ(i2[k], 0.0);
            EXPECT_EQ(ir[k], k <= n / 2 ? 1.0 / root : 0.0);
        }
    }
}

TEST(C06Transforms, TwoPointsByHand) {
    const int n = 2;
    Err e;
    Vec x = {3.0, 1.0}, y = {-2.0, 5.0}, r = {3.0, 1.0}, h = {3.0, 1.0};
    c06ecfn_(x.data(), y.data(), &n, e.buf, &e.ierr, 200);
    c06eafn_(r.data(), &n, e.buf, &e.ierr, 200);
    c06ebfn_(h.data(), &n, e.buf, &e.ierr, 200);
    const double s = std::sqrt(2.0);
    EXPECT_EQ(x, (Vec{4.0 / s, 2.0 / s}));
    EXPECT_EQ(y, (Vec{3.0 / s, -7.0 / s}));
    EXPECT_EQ(r, (Vec{4.0 / s, 2.0 / s}));
    EXPECT_EQ(h, (Vec{4.0 / s, 2.0 / s}));
}

// ---- factor lists ------------------------------------------------------------

struct InPlaceCase {
    int n, ierr;
    std::vector<int> ifac, isym, isqf, iperm;
    int nsq;
};

std::vector<int> until_zero(const int* a) {
    std::vector<int> v;
    for (int k = 0; k < 24 && a[k] != 0; ++k) v.push_back(a[k]);
    return v;
}

TEST(C06Factorisers, GoldenLists) {
    const InPlaceCase cases[] = {
        {12, 0, {2, 3, 2}, {2, 3, 2}, {}, {2, 3, 2}, 2},
        {16, 0, {1, 1, 8, 2}, {2, 2, 2, 2}, {}, {2, 2, 2, 2}, 4},
        {30, 0, {2, 3, 5}, {}, {2, 3, 5}, {2, 3, 5}, 1},
        {32, 0, {1, 1, 8, 1, 4}, {2, 2, 2, 2, 2}, {}, {2, 2, 2, 2, 2}, 4},
        {48, 0, {1, 4, 3, 1, 4}, {2, 2, 3, 2, 2}, {}, {2, 2, 3, 2, 2}, 4},
        {60, 0, {2, 3, 5, 2}, {2, 15, 2}, {3, 5}, {2, 3, 5, 2}, 2},
        {17, 0, {17}, {}, {}, {}, 1},
        {2, 0, {2}, {}, {}, {}, 1},
        {4, 0, {1, 4}, {2, 2}, {}, {2, 2}, 2},
        {8, 0, {1, 1, 8}, {2, 2, 2}, {}, {2, 2, 2}, 2},
        {64, 0, {1, 1, 8, 1, 1, 8}, {2, 2, 2, 2, 2, 2}, {}, {2, 2, 2, 2, 2, 2}, 8},
        {1 << 20, 0, {1, 1, 8, 1, 1, 8, 1, 1, 8, 1, 1, 8, 1, 1, 8, 1, 1, 8, 1, 4}, std::vector<int>(20, 2), {},
         std::vector<int>(20, 2), 1024},
        {1 << 21, 2, {}, {}, {}, {}, 0},
        {(1 << 19) * 9, 2, {}, {}, {}, {}, 0},
        {(1 << 21) * 23, 2, {}, {}, {}, {}, 0},   // the count is exceeded before 23 is reached
        {(1 << 20) * 23, 1, {}, {}, {}, {}, 0},
        {1, 0, {}, {}, {}, {}, 1},
        {-4, 0, {}, {}, {}, {}, 1},
        {23, 1, {}, {}, {}, {}, 0},
        {46, 1, {}, {}, {}, {}, 0},
    };
    for (const InPlaceCase& c : cases) {
        SCOPED_TRACE("N = " + std::to_string(c.n));
        const int maxp = 19, maxgrp = 8;
        int ifac[24], isym[24], isqf[24], iperm[24], nsq = -1, ierr = -1, ierr2 = -1;
        c06eazn_(&c.n, &maxp, &maxgrp, ifac, isym, &nsq, isqf, &ierr);
        int ifac2[24];
        c06fazn_(&c.n, &maxp, &maxgrp, ifac2, iperm, &ierr2);
        EXPECT_EQ(ierr, c.ierr);
        EXPECT_EQ(ierr2, c.ierr);
        if (c.ierr != 0) continue;
        EXPECT_EQ(until_zero(ifac), c.ifac);
        EXPECT_EQ(until_zero(ifac2), c.ifac);
        EXPECT_EQ(until_zero(isym), c.isym);
        EXPECT_EQ(until_zero(isqf), c.isqf);
        EXPECT_EQ(until_zero(iperm), c.iperm);
        EXPECT_EQ(nsq, c.nsq);
    }
}

}  // namespace
