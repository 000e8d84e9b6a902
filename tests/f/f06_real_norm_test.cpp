// Scaled sums of squares, weighted norms, extreme magnitudes and cosines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "f06_real_test_util.hpp"
#include "qorvex/f06_real.h"

using namespace f06test;

namespace {
struct Pair { double scal, sumsq; };
Pair sumsq(std::vector<double> x, int n, int inc, Pair p = {0, 1}) {
    f06fjfn_(&n, x.data(), &inc, &p.scal, &p.sumsq);
    return p;
}
}  // namespace

TEST(F06RealNorm, ScaledSumOfSquares) {
    struct Case { std::vector<double> x; int n, inc; Pair in, want; const char* note; };
    const Case cases[] = {
        {{3, 4}, 2, 1, {0, 1}, {4, 1.5625}, "(3, 4) gives 4^2 * 1.5625 = 25"},
        {{0, 0}, 2, 1, {0, 1}, {0, 1}, "zeros are skipped"},
        {{3, 4}, 2, 0, {0, 1}, {0, 1}, "INCX = 0 is empty"},
        {{3, 4}, 2, -1, {0, 1}, {0, 1}, "negative INCX is empty"},
        {{3, 4}, 0, 1, {2, 3}, {2, 3}, "N = 0 keeps the pair"},
        {{5}, 1, 1, {0, 7}, {5, 1}, "a zero scale drops the old sum"},
        {{3, 99, 4}, 2, 2, {0, 1}, {4, 1.5625}, "stride 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        const Pair p = sumsq(c.x, c.n, c.inc, c.in);
        EXPECT_BITS(p.scal, c.want.scal);
        EXPECT_BITS(p.sumsq, c.want.sumsq);
    }
}

TEST(F06RealNorm, ScaledSumPropagatesNaNAndInf) {
    Pair p = sumsq({1, kNaN, 2}, 3, 1);
    EXPECT_TRUE(std::isnan(p.sumsq));
    p = sumsq({1, kInf, 2}, 3, 1);
    EXPECT_EQ(p.scal, kInf);
}

TEST(F06RealNorm, NearOverflowThreshold) {
    const double big = 0x1.fffffffffffffp1023;
    std::vector<double> x(100, big);
    const int n = 100, inc = 1;
    const double nrm = f06ejfn_(&n, x.data(), &inc);
    EXPECT_EQ(nrm, kH) << "the true norm overflows: capped at H";
    std::vector<double> y(100, 1e300);
    const double v = f06ejfn_(&n, y.data(), &inc);
    EXPECT_NEAR(v / 1e301, 1.0, 1e-14);
    std::vector<double> tiny(64, 1e-310);
    const int m = 64;
    EXPECT_NEAR(f06ejfn_(&m, tiny.data(), &inc) / 8e-310, 1.0, 1e-6);
}

TEST(F06RealNorm, WeightedNorm) {
    struct Case { std::vector<double> w, x; int n, incw, incx; double want; const char* note; };
    const Case cases[] = {
        {{1, 4}, {3, 2}, 2, 1, 1, 5, "terms 3 and 4"},
        {{0, 1}, {1e308, 2}, 2, 1, 1, 2, "zero weight drops a huge term"},
        {{4}, {-3}, 1, 1, 1, 6, "N = 1 formed directly"},
        {{1, 4}, {2, 3}, 2, 1, -1, 5, "negative INCX pairs w(1) with x(2)"},
        {{4}, {3, 2}, 2, 0, 1, 2 * std::sqrt(13.0), "INCW = 0 repeats w(1)"},
        {{1}, {1}, 0, 1, 1, 0, "N = 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_DOUBLE_EQ(f06fkfn_(&c.n, c.w.data(), &c.incw, c.x.data(), &c.incx), c.want);
    }
}

TEST(F06RealNorm, ExtremeMagnitudes) {
    struct Case { std::vector<double> x; int n, inc; double hi, lo; const char* note; };
    const Case cases[] = {
        {{-3, 1, -7}, 3, 1, 7, 1, "plain"},
        {{0}, 0, 1, 0, 0, "N = 0"},
        {{kNaN, 2, 5}, 3, 1, 5, 2, "a leading NaN is replaced"},
        {{2, kNaN, 5}, 3, 1, 5, 2, "a NaN never replaces a candidate"},
        {{1, 9, 2, 9, 3}, 3, 2, 3, 1, "stride 2"},
        {{4, 5}, 2, 0, 0, 0, "INCX = 0 is taken as empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        double hi = -1, lo = -1;
        f06flfn_(&c.n, c.x.data(), &c.inc, &hi, &lo);
        EXPECT_EQ(hi, c.hi);
        EXPECT_EQ(lo, c.lo);
    }
}

TEST(F06RealNorm, Cosine) {
    struct Case { std::vector<double> x, y; int n, j, incx, incy; double tolx, toly, want; const char* note; };
    const Case cases[] = {
        {{1, 1}, {0, 0}, 2, 2, 1, 1, 0, 0, 1 / std::sqrt(2.0), "against e_2"},
        {{1, 1}, {-1, -1}, 2, 0, 1, 1, 0, 0, -1, "opposite vectors"},
        {{0, 0}, {1, 1}, 2, 0, 1, 1, 0, 0, 2, "x negligible"},
        {{1, 1}, {0, 0}, 2, 0, 1, 1, 0, 0, -2, "y negligible"},
        {{1, 1}, {1, 1}, 0, 0, 1, 1, 0, 0, 2, "N = 0"},
        {{3, 4}, {1, 1}, 2, 0, 1, 1, 6, 0, 2, "tolerance above the norm"},
        {{3, 4}, {1, 1}, 2, 0, 1, 1, kNaN, -1, 7 / (5 * std::sqrt(2.0)), "NaN and negative tolerances are 0"},
        {{1, 2}, {0, 0}, 2, 1, -1, 1, 0, 0, 2 / std::sqrt(5.0), "element J by the signed rule"},
        {{2}, {1, 1, 1}, 3, 0, 0, 1, 0, 0, 1, "INCX = 0: |x(1)| sqrt(N)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        const double v = f06fafn_(&c.n, &c.j, &c.tolx, c.x.data(), &c.incx, &c.toly, c.y.data(), &c.incy);
        EXPECT_NEAR(v, c.want, 1e-15);
    }
}
