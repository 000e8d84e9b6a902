// Convolution and correlation against direct circular sums, the two engines
// against each other, the parallel engine for several thread counts; the
// transforms by dimension; the conjugations; the passes and permutations
// called directly as other chapters call them.
#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "c06_support.hpp"
#include "common/qv_test.hpp"
#include "qorvex/c06.h"

namespace {

using namespace c06test;

Vec direct_conv(int job, const Vec& x, const Vec& y) {
    const int n = static_cast<int>(x.size());
    Vec r(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
        long double s = 0;
        for (int m = 0; m < n; ++m)
            s += static_cast<long double>(x[m]) * (job == 1 ? y[((j - m) % n + n) % n] : y[(m + j) % n]);
        r[j] = static_cast<double>(s);
    }
    return r;
}

double max_abs(const Vec& v) {
    double m = 0;
    for (double a : v) m = std::max(m, std::fabs(a));
    return m;
}

TEST(C06Convolution, AgreesWithDirectSums) {
    for (int n : {2, 3, 8, 15, 30, 64, 210, 360, 1001, 4096}) {
        for (int job : {1, 2}) {
            SCOPED_TRACE("N = " + std::to_string(n) + " JOB = " + std::to_string(job));
            const Vec x = data(n, 11), y = data(n, 12);
            const Vec want = direct_conv(job, x, y);
            Vec ex = x, ey = y, fx = x, fy = y, w(static_cast<std::size_t>(n));
            Err e;
            c06ekfn_(&job, ex.data(), ey.data(), &n, e.buf, &e.ierr, 200);
            ASSERT_EQ(e.ierr, 0);
            c06fkfn_(&job, fx.data(), fy.data(), &n, w.data(), e.buf, &e.ierr, 200);
            ASSERT_EQ(e.ierr, 0);
            const double tol = 16 * 0x1p-53 * std::log2(2.0 * n) * std::sqrt(static_cast<double>(n)) * max_abs(want);
            for (int j = 0; j < n; ++j) {
                EXPECT_NEAR(ex[j], want[j], tol);
                EXPECT_NEAR(fx[j], want[j], tol);
                // the two engines differ at most in the last bits of the scaling
                EXPECT_LE(qv::testing::ulps(ex[j], fx[j]), 4u) << j;
                EXPECT_LE(qv::testing::ulps(ey[j], fy[j]), 4u) << j;
            }
            // Y is the transform of the result
            Vec t = ex;
            c06eafn_(t.data(), &n, e.buf, &e.ierr, 200);
            for (int k = 0; k < n; ++k) EXPECT_NEAR(ey[k], t[k], tol);
        }
    }
}

TEST(C06Convolution, ImpulsesAndTwoPoints) {
    const int n = 12;
    const Vec v = data(n, 13);
    Vec impulse(static_cast<std::size_t>(n), 0.0);
    impulse[0] = 1.0;
    Err e;
    for (int job : {1, 2}) {
        Vec x = impulse, y = v;   // x an impulse: both give y
        c06ekfn_(&job, x.data(), y.data(), &n, e.buf, &e.ierr, 200);
        for (int j = 0; j < n; ++j) EXPECT_NEAR(x[j], v[j], 1e-15);
        x = v;
        y = impulse;   // y an impulse: x, or x reversed
        c06ekfn_(&job, x.data(), y.data(), &n, e.buf, &e.ierr, 200);
        for (int j = 0; j < n; ++j) EXPECT_NEAR(x[j], job == 1 ? v[j] : v[(n - j) % n], 1e-15);
    }
    const int two = 2;
    for (int job : {1, 2}) {
        Vec x = {2.0, 3.0}, y = {5.0, 7.0};
        c06ekfn_(&job, x.data(), y.data(), &two, e.buf, &e.ierr, 200);
        EXPECT_DOUBLE_EQ(x[0], 2.0 * 5 + 3.0 * 7);
        EXPECT_DOUBLE_EQ(x[1], 2.0 * 7 + 3.0 * 5);
    }
}

TEST(C06Convolution, ParallelProductHasTheSameBitsForAnyTeam) {
    const int before = omp_get_max_threads();
    for (int n : {30030, 65536, 9 * 49 * 11 * 13}) {
        for (int job : {1, 2}) {
            Vec ref_x, ref_y;
            for (int threads : {1, 2, 7}) {
                omp_set_num_threads(threads);
                Vec x = data(n, 21), y = data(n, 22), w(static_cast<std::size_t>(n));
                Err e;
                c06fkfn_(&job, x.data(), y.data(), &n, w.data(), e.buf, &e.ierr, 200);
                ASSERT_EQ(e.ierr, 0);
                if (threads == 1) {
                    ref_x = x;
                    ref_y = y;
                } else {
                    EXPECT_TRUE(same_bits(x, ref_x) && same_bits(y, ref_y)) << n << " " << threads;
                }
            }
        }
    }
    omp_set_num_threads(before);
}

// ---- by dimension --------------------------------------------------------------

TEST(C06ByDimension, EveryDimensionEqualsOneAfterAnother) {
    const std::vector<std::vector<int>> shapes = {{6, 10, 4}, {7}, {1, 12, 1}, {16, 3}, {2, 2, 2, 2, 3}};
    for (const std::vector<int>& nd : shapes) {
        int n = 1, most = 0;
        for (int d : nd) {
            n *= d;
            most = std::max(most, d);
        }
        const int ndim = static_cast<int>(nd.size()), lwork = 3 * most;
        Vec x = data(n, 31), y = data(n, 32), w(static_cast<std::size_t>(lwork));
        Vec a = x, b = y;
        int ifail = 0;
        c06fjf_(&ndim, nd.data(), &n, x.data(), y.data(), w.data(), &lwork, &ifail);
        ASSERT_EQ(ifail, 0);
        for (int l = 1; l <= ndim; ++l) {
            c06fff_(&ndim, &l, nd.data(), &n, a.data(), b.data(), w.data(), &lwork, &ifail);
            ASSERT_EQ(ifail, 0);
        }
        EXPECT_TRUE(same_bits(a, x) && same_bits(b, y));
    }
}

TEST(C06ByDimension, OneDimensionIsTheWorkArrayTransform) {
    const int n = 60, ndim = 1, l = 1, lwork = 180;
    const int nd[1] = {n};
    Vec x = data(n, 41), y = data(n, 42), a = x, b = y, w(180);
    int ifail = 0;
    c06fff_(&ndim, &l, nd, &n, x.data(), y.data(), w.data(), &lwork, &ifail);
    Err e;
    c06fcfn_(a.data(), b.data(), &n, w.data(), e.buf, &e.ierr, 200);
    EXPECT_TRUE(same_bits(a, x) && same_bits(b, y));
    // along the middle of (3, 5, 2): each vector of stride 3
    const int nd3[3] = {3, 5, 2}, n3 = 30, three = 3, two = 2, lw = 15;
    Vec p = data(n3, 43), q = data(n3, 44), p0 = p, q0 = q, w3(15);
    c06fff_(&three, &two, nd3, &n3, p.data(), q.data(), w3.data(), &lw, &ifail);
    ASSERT_EQ(ifail, 0);
    const int five = 5;
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 3; ++i) {
            Vec vr(5), vi(5), ws(5);
            for (int m = 0; m < 5; ++m) {
                vr[m] = p0[i + 3 * (m + 5 * k)];
                vi[m] = q0[i + 3 * (m + 5 * k)];
            }
            c06fcfn_(vr.data(), vi.data(), &five, ws.data(), e.buf, &e.ierr, 200);
            for (int m = 0; m < 5; ++m) {
                EXPECT_EQ(p[i + 3 * (m + 5 * k)], vr[m]);
                EXPECT_EQ(q[i + 3 * (m + 5 * k)], vi[m]);
            }
        }
}

TEST(C06ByDimension, QueriesBoundsAndUnitDimensions) {
    const int nd[3] = {6, 10, 4}, ndim = 3, n = 240, two = 2, query = 1, lwork = 1;
    Vec x = data(n, 51), y = data(n, 52), x0 = x, y0 = y;
    double w[1] = {-5};
    Err e;
    c06fffn_(&query, &ndim, &two, nd, &n, x.data(), y.data(), w, &lwork, e.buf, &e.ierr, 200);
    EXPECT_EQ(e.ierr, 0);
    EXPECT_EQ(w[0], 30.0);
    w[0] = -5;
    c06fjfn_(&query, &ndim, nd, &n, x.data(), y.data(), w, &lwork, e.buf, &e.ierr, 200);
    EXPECT_EQ(e.ierr, 0);
    EXPECT_EQ(w[0], 30.0);
    EXPECT_TRUE(same_bits(x, x0) && same_bits(y, y0));
    // a failed query leaves 1.0
    const int bad_n = 239;
    c06fffn_(&query, &ndim, &two, nd, &bad_n, x.data(), y.data(), w, &lwork, e.buf, &e.ierr, 200);
    EXPECT_EQ(e.ierr, 2);
    EXPECT_EQ(w[0], 1.0);
    // LWORK = 3 ND(L) exactly is enough, one less is not
    const int exact = 30, short_by_one = 29;
    Vec ws(30);
    const int transform = 0;
    c06fffn_(&transform, &ndim, &two, nd, &n, x.data(), y.data(), ws.data(), &exact, e.buf, &e.ierr, 200);
    EXPECT_EQ(e.ierr, 0);
    c06fffn_(&transform, &ndim, &two, nd, &n, x.data(), y.data(), ws.data(), &short_by_one, e.buf, &e.ierr, 200);
    EXPECT_EQ(e.ierr, 24);
    // ND(L) = 1 with LWORK = 3 changes nothing
    const int unit[2] = {1, 5}, one = 1, five = 5, three = 3;
    Vec u = data(5, 53), v = data(5, 54), u0 = u, v0 = v, w3 = {7, 8, 9};
    c06fffn_(&transform, &two, &one, unit, &five, u.data(), v.data(), w3.data(), &three, e.buf, &e.ierr, 200);
    EXPECT_EQ(e.ierr, 0);
    EXPECT_TRUE(same_bits(u, u0) && same_bits(v, v0) && same_bits(w3, Vec{7, 8, 9}));
}

// Dimensions whose product wraps in 32 bits must not pass as N.
TEST(C06ByDimension, WrappingSizesAreRejected) {
    const int nd[2] = {65536, 65537}, ndim = 2, one = 1, n = 65536, lwork = 3 * 65537;
    Vec x(65536, 1.0), y(65536, 2.0), w(static_cast<std::size_t>(lwork));
    int ifail = 1;
    c06fff_(&ndim, &one, nd, &n, x.data(), y.data(), w.data(), &lwork, &ifail);
    EXPECT_EQ(ifail, 2);
    ifail = 1;
    c06fjf_(&ndim, nd, &n, x.data(), y.data(), w.data(), &lwork, &ifail);
    EXPECT_EQ(ifail, 2);
    // 3 ND(L) beyond the 32-bit range: a short LWORK is still short
    const int big[1] = {715827883}, nbig = 715827883, small = 100;
    ifail = 1;
    c06fff_(&one, &one, big, &nbig, x.data(), y.data(), w.data(), &small, &ifail);
    EXPECT_EQ(ifail, 14);
    ifail = 1;
    c06fjf_(&one, big, &nbig, x.data(), y.data(), w.data(), &small, &ifail);
    EXPECT_EQ(ifail, 14);
    Err e;
    const int query = 1;
    double q[1];
    c06fjfn_(&query, &one, big, &nbig, x.data(), y.data(), q, &small, e.buf, &e.ierr, 200);
    EXPECT_EQ(q[0], 2147483649.0);
}

// ---- conjugation -----------------------------------------------------------------

TEST(C06Conjugation, FlipsTheStoredImaginaryParts) {
    Err e;
    for (int n : {1, 2, 5, 6}) {
        Vec x = {0.0, 1.0, -2.0, 0.0, 3.0, -0.0};
        x.resize(static_cast<std::size_t>(n));
        const Vec x0 = x;
        c06gbfn_(x.data(), &n, e.buf, &e.ierr, 200);
        ASSERT_EQ(e.ierr, 0);
        for (int k = 0; k < n; ++k) {
            const bool imaginary = k + 1 >= (n + 4) / 2;
            EXPECT_EQ(std::signbit(x[k]), imaginary != std::signbit(x0[k])) << n << " " << k;
            EXPECT_EQ(std::fabs(x[k]), std::fabs(x0[k]));
        }
        c06gbfn_(x.data(), &n, e.buf, &e.ierr, 200);
        EXPECT_TRUE(same_bits(x, x0));
        Vec y = x0;
        c06gcfn_(y.data(), &n, e.buf, &e.ierr, 200);
        for (int k = 0; k < n; ++k) EXPECT_NE(std::signbit(y[k]), std::signbit(x0[k]));
        c06gcfn_(y.data(), &n, e.buf, &e.ierr, 200);
        EXPECT_TRUE(same_bits(y, x0));
    }
}

// ---- passes and permutations as other chapters call them -------------------------

TEST(C06Passes, GroupedTwosEqualSingleTwos) {
    const int n = 8, maxp = 19, grp8 = 8, grp2 = 2;
    int ifac8[24], ifac2[24], isym[24], isqf[24], nsq, ierr;
    c06eazn_(&n, &maxp, &grp8, ifac8, isym, &nsq, isqf, &ierr);
    c06eazn_(&n, &maxp, &grp2, ifac2, isym, &nsq, isqf, &ierr);
    EXPECT_EQ(ifac2[0], 2);
    EXPECT_EQ(ifac2[2], 2);
    const Vec x = data(n, 61);
    Vec a = x, b = x;
    c06eayn_(a.data(), &n, isym, &nsq, isqf);
    c06eayn_(b.data(), &n, isym, &nsq, isqf);
    c06eawn_(a.data(), &n, ifac8);
    c06eawn_(b.data(), &n, ifac2);
    for (int k = 0; k < n; ++k) EXPECT_NEAR(a[k], b[k], 1e-14);
    // Hermitian: radix-2 passes with spans N/2 .. 1 and a bit reversal
    const int n64 = 64, twos[7] = {2, 2, 2, 2, 2, 2, 0};
    int f64[24], s64[24], q64[24], nsq64;
    c06eazn_(&n64, &maxp, &grp8, f64, s64, &nsq64, q64, &ierr);
    const Vec h = data(n64, 62);
    Vec p = h, q = h;
    for (int m = 32; m >= 1; m /= 2) {
        const int rest = n64 - m;
        c06ebvn_(p.data(), &n64, p.data() + m, &rest, &m);
    }
    c06eaxn_(p.data(), &n64, twos);
    c06ebwn_(q.data(), &n64, f64);
    c06eayn_(q.data(), &n64, s64, &nsq64, q64);
    for (int k = 0; k < n64; ++k) EXPECT_NEAR(p[k], q[k], 1e-13);
}

TEST(C06Passes, EmptyListsTouchNothing) {
    const int n = 13, empty[1] = {0};
    Vec x = data(n, 71), w = data(n, 72);
    const Vec x0 = x, w0 = w;
    c06eaxn_(x.data(), &n, empty);
    c06fayn_(x.data(), &n, empty, w.data());
    EXPECT_TRUE(same_bits(x, x0) && same_bits(w, w0));
    // a prime length: the work-array transform leaves WORK alone
    Err e;
    c06fafn_(x.data(), &n, w.data(), e.buf, &e.ierr, 200);
    EXPECT_TRUE(same_bits(w, w0));
}

TEST(C06Passes, InPlaceDigitReversalIsTheGather) {
    const int maxp = 19, grp = 8;
    for (int n : {30, 60, 210, 2310, 4620, 30030, 67830, 510510, 9 * 5 * 7 * 11 * 4}) {
        int ifac[24], isym[24], isqf[24], iperm[24], nsq, ierr;
        c06eazn_(&n, &maxp, &grp, ifac, isym, &nsq, isqf, &ierr);
        c06fazn_(&n, &maxp, &grp, ifac, iperm, &ierr);
        Vec a(static_cast<std::size_t>(n)), w(static_cast<std::size_t>(n));
        for (int j = 0; j < n; ++j) a[j] = j;
        Vec b = a;
        c06eayn_(a.data(), &n, isym, &nsq, isqf);
        c06fayn_(b.data(), &n, iperm, w.data());
        EXPECT_TRUE(same_bits(a, b)) << n;
        // and it is the digit reversal of the ungrouped list
        std::vector<int> f;
        for (int k = 0; iperm[k] != 0; ++k) f.push_back(iperm[k]);
        for (int pos : {1, 7, n / 3, n - 2}) {
            long long rest = pos, rev = 0, w_ = n;
            for (int fk : f) {
                w_ /= fk;
                rev += (rest % fk) * w_;
                rest /= fk;
            }
            EXPECT_EQ(b[pos], static_cast<double>(rev)) << n << " " << pos;
        }
    }
}

}  // namespace
