// Loads, integer copies, diagonal and reciprocal scaling, negation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "f06_real_test_util.hpp"
#include "qorvex/f06_real.h"

using namespace f06test;
using V = std::vector<double>;

TEST(F06RealUtil, Load) {
    V x(5, 7);
    int n = 3, one = 1, two = 2;
    const double mz = -0.0;
    f06fbfn_(&n, &mz, x.data(), &one);
    for (int i = 0; i < 3; ++i) EXPECT_BITS(x[i], 0.0);
    EXPECT_EQ(x[3], 7);
    const double c = 2.5;
    f06fbfn_(&n, &c, x.data(), &two);
    EXPECT_EQ(x, (V{2.5, 0, 2.5, 7, 2.5}));
    n = 0;
    f06fbfn_(&n, &c, x.data(), &one);
    EXPECT_EQ(x[1], 0);
    std::vector<int> ix(4, 0);
    n = 2;
    const int con = -9, zero = 0;
    f06dbfn_(&n, &con, ix.data(), &two);
    EXPECT_EQ(ix, (std::vector<int>{-9, 0, -9, 0}));
    f06dbfn_(&n, &con, ix.data(), &zero);
    f06fbfn_(&n, &c, x.data(), &zero);
    EXPECT_EQ(ix[1], 0);
}

TEST(F06RealUtil, IntegerCopy) {
    const std::vector<int> x{1, 2, 3};
    std::vector<int> y(3, 0);
    int n = 3, one = 1, mone = -1, zero = 0;
    f06dffn_(&n, x.data(), &mone, y.data(), &one);
    EXPECT_EQ(y, (std::vector<int>{3, 2, 1}));
    y.assign(3, 0);
    f06dffn_(&n, x.data(), &one, y.data(), &zero);
    EXPECT_EQ(y, (std::vector<int>{3, 0, 0}));
    f06dffn_(&n, x.data(), &zero, y.data(), &one);
    EXPECT_EQ(y, (std::vector<int>{1, 1, 1}));
}

TEST(F06RealUtil, DiagonalScaling) {
    struct Case { int n, incd, incx; V d, x, mul, div; const char* note; };
    const Case cases[] = {
        {3, 0, -1, {2}, {1, 2, 3}, {2, 4, 6}, {0.5, 1, 1.5}, "constant diagonal, negative INCX"},
        {3, 1, 0, {2, 3, 4}, {1, 9, 9}, {24, 9, 9}, {1.0 / 24, 9, 9}, "INCX = 0: x(1) by every d_i"},
        {3, 0, 0, {2}, {1, 9, 9}, {8, 9, 9}, {0.125, 9, 9}, "both 0: x(1) by d(1) N times"},
        {2, -1, 1, {2, 3}, {1, 1}, {3, 2}, {1.0 / 3, 0.5}, "negative INCD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        V x = c.x;
        f06fcfn_(&c.n, c.d.data(), &c.incd, x.data(), &c.incx);
        EXPECT_EQ(x, c.mul);
        x = c.x;
        f06fczn_(&c.n, c.d.data(), &c.incd, x.data(), &c.incx);
        for (std::size_t i = 0; i < x.size(); ++i) EXPECT_DOUBLE_EQ(x[i], c.div[i]);
    }
}

TEST(F06RealUtil, ScaledCopy) {
    const V x{kNaN, 2, kInf};
    V y(5, 7);
    int n = 3, one = 1, two = 2, zero = 0;
    const double a0 = 0, a2 = 2;
    f06fdfn_(&n, &a0, x.data(), &one, y.data(), &two);
    EXPECT_EQ(y, (V{0, 7, 0, 7, 0})) << "ALPHA = 0 clears Y without reading X";
    y.assign(3, 7);
    f06fdfn_(&n, &a0, x.data(), &one, y.data(), &zero);
    EXPECT_TRUE(std::isnan(y[0])) << "INCY = 0: y(1) ends with x_N * 0 = Inf * 0";
    y.assign(3, 0);
    const V w{1, 2, 3};
    f06fdfn_(&n, &a2, w.data(), &one, y.data(), &one);
    EXPECT_EQ(y, (V{2, 4, 6}));
}

TEST(F06RealUtil, SafeReciprocalScaling) {
    struct Case { double alpha, x, want; const char* note; };
    const Case cases[] = {
        {2, 3, 1.5, "one pass"},
        {1e-310, 1e-10, 1e300, "subnormal ALPHA: H, then mu/ALPHA"},
        {1e308, 1e300, 1e-8, "huge ALPHA: mu, then the rest"},
        {kInf, 5, 0, "infinite ALPHA ends with a zero factor"},
        {-kInf, 5, 0, "negative infinite ALPHA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        V x{c.x};
        const int n = 1, one = 1;
        f06fefn_(&n, &c.alpha, x.data(), &one);
        if (c.want == 0)
            EXPECT_EQ(x[0], 0);   // the vendor's scaling by a zero factor may drop the sign
        else
            EXPECT_NEAR(x[0] / c.want, 1, 1e-12);   // 1e-310 itself carries only 11 digits
    }
    V x{1, 2};
    const int n = 2, zero = 0;
    const double a = 4;
    f06fefn_(&n, &a, x.data(), &zero);
    EXPECT_EQ(x, (V{1, 2}));
    const double a0 = 0;
    const int one = 1;
    f06fefn_(&n, &a0, x.data(), &one);
    EXPECT_EQ(x[0], kInf) << "ALPHA = 0 ends with an infinite factor";
    std::vector<float> f{1e-30f};
    const float fa = 1e-40f;   // subnormal in single precision
    const int m = 1;
    f06feen_(&m, &fa, f.data(), &one);
    EXPECT_NEAR(f[0] / 1e10f, 1, 1e-5);
}

TEST(F06RealUtil, Negation) {
    V x{0, -1, kNaN, 4};
    int n = 2, one = 1, zero = 0, two = 2;
    f06fgfn_(&n, x.data(), &two);
    EXPECT_BITS(x[0], -0.0);
    EXPECT_BITS(x[2], -kNaN);
    f06fgfn_(&n, x.data(), &zero);
    n = 4;
    f06fgfn_(&n, x.data(), &one);
    EXPECT_BITS(x[0], 0.0);
    EXPECT_EQ(x[1], 1);
    EXPECT_EQ(x[3], -4);
}
