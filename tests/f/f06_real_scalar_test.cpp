// Safe division, overflow-free square roots, rotations from tangents and the
// 2 by 2 symmetric helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "f06_real_test_util.hpp"
#include "qorvex/f06_real.h"
#include "qorvex/frame.h"

using namespace f06test;

TEST(F06RealScalar, ConstantsMatchMachineParameters) {
    EXPECT_BITS(kSafmin, x02amfn_());
    EXPECT_BITS(kEps, x02ajfn_());
}

TEST(F06RealScalar, SafeDivision) {
    struct Case { double a, b, want; int fail; const char* note; };
    const Case cases[] = {
        {0, 0, 0, 1, "0/0: zero, failed"},
        {0, 5, 0, 0, "0/5"},
        {3, 0, kH, 1, "3/0 overflows to +H"},
        {-3, 0, -kH, 1, "-3/0 overflows to -H"},
        {1e-300, 1e50, 0, 0, "underflow gives 0 without failure"},
        {1e300, 1e-300, kH, 1, "overflow"},
        {-1e300, 1e-300, -kH, 1, "overflow, opposite signs"},
        {1e300, -1e-300, -kH, 1, "overflow, opposite signs (b negative)"},
        {-1e300, -1e-300, kH, 1, "overflow, equal signs"},
        {6, 3, 2, 0, "ordinary, |b| >= 1"},
        {0.25, 0.5, 0.5, 0, "ordinary, |b| < 1"},
        {3, -0.0, kH, 1, "b = -0 counts as 0: sign of a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        int fail = -7;
        EXPECT_BITS(f06blfn_(&c.a, &c.b, &fail), c.want);
        EXPECT_EQ(fail, c.fail);
    }
}

TEST(F06RealScalar, TwoValueNorm) {
    struct Case { double a, b, want; };
    const double r = 4.0 * std::sqrt(1.0 + 0.5625);
    const Case cases[] = {{0, -3, 3}, {-4, 0, 4}, {3, 4, r}, {4, 3, r}, {-3, -4, r}};
    for (const auto& c : cases) EXPECT_BITS(f06bnfn_(&c.a, &c.b), c.want);
    const double big = 1e300;
    const double v = f06bnfn_(&big, &big);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(v / 1e300, std::sqrt(2.0), 1e-15);
}

TEST(F06RealScalar, NormFromScaledSum) {
    struct Case { double scal, ssq, want; };
    const Case cases[] = {{2, 0, 0}, {kH, 4, kH}, {3, 4, 6}, {1e300, 1e20, kH}, {0, 1, 0}};
    for (const auto& c : cases) EXPECT_BITS(f06bmfn_(&c.scal, &c.ssq), c.want);
}

TEST(F06RealScalar, CosineSineFromTangent) {
    struct Case { double t, c, s; };
    const Case cases[] = {
        {0, 1, 0},
        {-0.0, 1, -0.0},
        {1e-9, 1, 1e-9},
        {-1e9, 1e-9, -1},
        {1, 1 / std::sqrt(2.0), 1 / std::sqrt(2.0)},
        {kH, kSafmin, 1},
    };
    for (const auto& k : cases) {
        double c, s;
        f06bcfn_(&k.t, &c, &s);
        EXPECT_BITS(c, k.c);
        EXPECT_BITS(s, k.s);
    }
}

TEST(F06RealScalar, RotationGeneration) {
    struct Case { double a, b, c, s, a_out, b_out; const char* note; };
    const Case cases[] = {
        {3, 0, 1, 0, 3, 0, "b = 0 leaves A and B"},
        {0, -2, 0, -1, 2, -kH, "a = 0: quarter turn, tangent -H"},
        {0, 2, 0, 1, 2, kH, "a = 0, b > 0"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.note);
        double a = k.a, b = k.b, c = 9, s = 9;
        f06bafn_(&a, &b, &c, &s);
        EXPECT_BITS(c, k.c);
        EXPECT_BITS(s, k.s);
        EXPECT_BITS(a, k.a_out);
        EXPECT_BITS(b, k.b_out);
    }
    double a = 3, b = 4, c, s;
    f06bafn_(&a, &b, &c, &s);
    EXPECT_DOUBLE_EQ(c, 0.6);
    EXPECT_DOUBLE_EQ(s, 0.8);
    EXPECT_DOUBLE_EQ(a, 5);
    EXPECT_BITS(b, 4.0 / 3.0);
}

TEST(F06RealScalar, SymmetricRotation) {
    double x = 1, y = 2, z = 3;
    const double one = 1, zero = 0;
    f06bhfn_(&x, &y, &z, &one, &zero);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 3);
    f06bhfn_(&x, &y, &z, &zero, &one);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, -2);
    EXPECT_EQ(z, 1);
    // A general rotation keeps trace and determinant.
    double c = 0.6, s = 0.8;
    x = 2, y = 1, z = -1;
    f06bhfn_(&x, &y, &z, &c, &s);
    EXPECT_NEAR(x + z, 1.0, 1e-15);
    EXPECT_NEAR(x * z - y * y, -3.0, 1e-14);
}

TEST(F06RealScalar, DiagonalisingRotation) {
    struct Case { char job; double x, z, xo, zo, yo, c, s; };
    const Case cases[] = {
        {'N', 1, 2, 1, 2, 0, 1, 0},
        {'M', 1, 2, 2, 1, kH, kSafmin, 1},
        {'m', 1, 2, 2, 1, kH, kSafmin, 1},
        {'M', 2, 1, 2, 1, 0, 1, 0},
        {'S', 2, 1, 1, 2, kH, kSafmin, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.job);
        double x = k.x, y = 0, z = k.z, c, s;
        f06befn_(&k.job, &x, &y, &z, &c, &s, 1);
        EXPECT_BITS(x, k.xo);
        EXPECT_BITS(z, k.zo);
        EXPECT_BITS(y, k.yo);
        EXPECT_BITS(c, k.c);
        EXPECT_BITS(s, k.s);
    }
    // (2 1; 1 2): eigenvalues 3 and 1, and R M R' diagonal.
    double x = 2, y = 1, z = 2, c, s;
    const char job = 'N';
    f06befn_(&job, &x, &y, &z, &c, &s, 1);
    double mx = 2, my = 1, mz = 2;
    f06bhfn_(&mx, &my, &mz, &c, &s);
    EXPECT_NEAR(mx, x, 1e-15);
    EXPECT_NEAR(mz, z, 1e-15);
    EXPECT_NEAR(my, 0, 1e-15);
    EXPECT_NEAR(std::max(x, z), 3, 1e-15);
    EXPECT_NEAR(std::min(x, z), 1, 1e-15);
}

TEST(F06RealScalar, NearerEigenvalue) {
    double a = 5, b = 0, c = 7;
    EXPECT_EQ(f06bpfn_(&a, &b, &c), 7);
    a = 2, b = 1, c = 2;
    EXPECT_EQ(f06bpfn_(&a, &b, &c), 1);
    a = 4, b = 1, c = 1;   // eigenvalues (5 +- sqrt(13))/2; nearer to 1 is the smaller
    EXPECT_NEAR(f06bpfn_(&a, &b, &c), (5 - std::sqrt(13.0)) / 2, 1e-15);
}
