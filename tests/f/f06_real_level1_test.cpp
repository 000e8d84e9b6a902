// Dense level-1 engines: addressing rules, special values and bit-exact sums.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "f06_real_test_util.hpp"
#include "qorvex/f06_real.h"

using namespace f06test;
using V = std::vector<double>;

namespace {
double dot(const V& x, int incx, const V& y, int incy, int n) {
    return f06eafn_(&n, x.data(), &incx, y.data(), &incy);
}
}  // namespace

TEST(F06RealLevel1, DotAddressing) {
    const V x{1, 2, 3}, y{10, 100, 1000};
    struct Case { int n, incx, incy; double want; const char* note; };
    const Case cases[] = {
        {3, 1, 1, 3210, "plain"},
        {3, 0, 1, 1110, "INCX = 0 repeats x(1)"},
        {3, -1, 1, 3 * 10 + 2 * 100 + 1 * 1000, "negative INCX runs from the far end"},
        {3, -1, -1, 3210, "both negative pair as both positive"},
        {0, 1, 1, 0, "N = 0"},
        {-2, 1, 1, 0, "N < 0"},
        {2, 2, 1, 1 * 10 + 3 * 100, "stride 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(dot(x, c.incx, y, c.incy, c.n), c.want);
    }
}

TEST(F06RealLevel1, DotOneAccumulatorInOrder) {
    // 1e16 + 1 + 1 - 1e16: left to right gives 0 (each 1 is lost), any
    // pairing of the ones gives 2.
    const V x{1e16, 1, 1, -1e16, 1, 1, 1, 1}, y(8, 1.0);
    EXPECT_EQ(dot(x, 1, y, 1, 4), 0.0);
    // Long random vectors: every stride and path agrees with the plain
    // left-to-right loop bit for bit.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int n : {1, 7, 33, 1000}) {
        V a(n), b(2 * n);
        for (auto& v : a) v = u(rng) * std::pow(10.0, 10 * u(rng));
        for (auto& v : b) v = u(rng);
        double s = 0;
        for (int i = 0; i < n; ++i) s = s + a[i] * b[2 * i];
        EXPECT_BITS(dot(a, 1, b, 2, n), s);
        V b1(n);
        for (int i = 0; i < n; ++i) b1[i] = b[2 * i];
        EXPECT_BITS(dot(a, 1, b1, 1, n), s);
        float fs = 0;
        std::vector<float> fa(a.begin(), a.end()), fb(b1.begin(), b1.end());
        for (int i = 0; i < n; ++i) fs = fs + fa[i] * fb[i];
        const int one = 1;
        EXPECT_BITS(f06eaen_(&n, fa.data(), &one, fb.data(), &one), fs);
    }
}

TEST(F06RealLevel1, Axpy) {
    struct Case { int n; double alpha; int incx, incy; V x, y, want; const char* note; };
    const Case cases[] = {
        {3, 2, 1, 1, {1, 2, 3}, {1, 1, 1}, {3, 5, 7}, "plain"},
        {3, 0, 1, 1, {kNaN, kInf, 1}, {1, 2, 3}, {1, 2, 3}, "ALPHA = 0 never reads X"},
        {3, 1, 1, 0, {1, 2, 3}, {10, 20, 30}, {16, 20, 30}, "INCY = 0 adds every term into y(1)"},
        {3, 1, -1, 1, {1, 2, 3}, {0, 0, 0}, {3, 2, 1}, "negative INCX"},
        {0, 1, 1, 1, {1}, {5}, {5}, "N = 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        V y = c.y;
        f06ecfn_(&c.n, &c.alpha, c.x.data(), &c.incx, y.data(), &c.incy);
        for (std::size_t i = 0; i < y.size(); ++i) EXPECT_BITS(y[i], c.want[i]);
    }
    V y{1, 2};
    const double nan = kNaN;
    const int n = 2, one = 1;
    const V x{1, 1};
    f06ecfn_(&n, &nan, x.data(), &one, y.data(), &one);
    EXPECT_TRUE(std::isnan(y[0]) && std::isnan(y[1])) << "a NaN ALPHA is not 0";
}

TEST(F06RealLevel1, Scale) {
    struct Case { int n; double alpha; int inc; V x, want; const char* note; };
    const Case cases[] = {
        {3, 0, 1, {kNaN, kInf, -1}, {0, 0, 0}, "0 stores +0 over NaN and Inf"},
        {3, -1, 1, {0, -2, kInf}, {-0.0, 2, -kInf}, "-1 flips the sign bit"},
        {3, 1, 1, {kNaN, -0.0, 1}, {kNaN, -0.0, 1}, "1 leaves X alone"},
        {3, 2, -1, {1, 2, 3}, {1, 2, 3}, "negative INCX leaves X alone"},
        {3, 2, 0, {1, 2, 3}, {1, 2, 3}, "INCX = 0 leaves X alone"},
        {2, 3, 2, {1, 2, 3}, {3, 2, 9}, "stride 2"},
        {2, 0, 2, {kNaN, 2, kInf}, {0, 2, 0}, "0 with stride 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        V x = c.x;
        f06edfn_(&c.n, &c.alpha, x.data(), &c.inc);
        for (std::size_t i = 0; i < x.size(); ++i) EXPECT_BITS(x[i], c.want[i]);
    }
    // The sign flip keeps NaN payloads and flips their sign.
    V x{-kNaN};
    const int n = 1, one = 1;
    const double m1 = -1;
    f06edfn_(&n, &m1, x.data(), &one);
    EXPECT_BITS(x[0], kNaN);
    std::vector<float> f{0.0f, 1.5f};
    const int two = 2;
    const float fm1 = -1, f0 = 0;
    f06eden_(&two, &fm1, f.data(), &one);
    EXPECT_BITS(f[0], -0.0f);
    f[1] = std::nanf("");
    f06eden_(&two, &f0, f.data(), &one);
    EXPECT_BITS(f[1], 0.0f);
}

TEST(F06RealLevel1, CopyAndSwap) {
    const V x{1, 2, 3};
    V y(3, 0);
    int n = 3, one = 1, zero = 0, mone = -1;
    f06effn_(&n, x.data(), &mone, y.data(), &one);
    EXPECT_EQ(y, (V{3, 2, 1}));
    y.assign(3, 0);
    f06effn_(&n, x.data(), &one, y.data(), &zero);
    EXPECT_EQ(y, (V{3, 0, 0})) << "INCY = 0 keeps the last element";
    V a{1, 2, 3}, b{4, 5, 6};
    f06egfn_(&n, a.data(), &one, b.data(), &mone);
    EXPECT_EQ(a, (V{6, 5, 4}));
    EXPECT_EQ(b, (V{3, 2, 1}));
    V nanv{-kNaN, -0.0};
    V dst(2, 1);
    n = 2;
    f06effn_(&n, nanv.data(), &one, dst.data(), &one);
    EXPECT_BITS(dst[0], -kNaN);
    EXPECT_BITS(dst[1], -0.0);
}

TEST(F06RealLevel1, NormAndAbsSum) {
    const V x{3, -4, 99};
    int n = 2, one = 1, zero = 0, two = 2;
    EXPECT_EQ(f06ejfn_(&n, x.data(), &one), 5);
    const V m7{-7};
    EXPECT_EQ(f06ejfn_(&one, m7.data(), &one), 7);
    EXPECT_EQ(f06ejfn_(&n, x.data(), &zero), 0);
    EXPECT_EQ(f06ekfn_(&n, x.data(), &one), 7);
    EXPECT_EQ(f06ekfn_(&n, x.data(), &zero), 0);
    EXPECT_EQ(f06ekfn_(&n, x.data(), &two), 102);
    const V z{0};
    n = 0;
    EXPECT_EQ(f06ejfn_(&n, z.data(), &one), 0);
    const std::vector<float> f{1e8f, 1, 1, 1};
    const int four = 4;
    float s = 0;
    for (float v : f) s = s + v;
    EXPECT_BITS(f06eken_(&four, f.data(), &one), s);
}

TEST(F06RealLevel1, PlaneRotation) {
    struct Case { double c, s; V x, y, wx, wy; const char* note; };
    const Case cases[] = {
        {1, 0, {kNaN, 1}, {2, 3}, {kNaN, 1}, {2, 3}, "identity untouched"},
        {0, 1, {1, kInf}, {2, 3}, {2, 3}, {-1, -kInf}, "quarter turn, exact with Inf"},
        {0, -1, {1, 2}, {kInf, 3}, {-kInf, -3}, {1, 2}, "negative quarter turn"},
        {0.6, 0.8, {1, 0}, {0, 1}, {0.6, 0.8}, {-0.8, 0.6}, "general"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        V x = c.x, y = c.y;
        const int n = 2, one = 1;
        f06epfn_(&n, x.data(), &one, y.data(), &one, &c.c, &c.s);
        for (int i = 0; i < 2; ++i) {
            EXPECT_BITS(x[i], c.wx[i]);
            EXPECT_BITS(y[i], c.wy[i]);
        }
    }
}

TEST(F06RealLevel1, ModifiedRotationApply) {
    struct Case { V param; V wx, wy; const char* note; };
    const Case cases[] = {
        {{-2, 9, 9, 9, 9}, {1, 2}, {3, 4}, "flag -2: identity"},
        {{-1, 2, 3, 4, 5}, {1 * 2 + 3 * 4, 2 * 2 + 4 * 4}, {1 * 3 + 3 * 5, 2 * 3 + 4 * 5}, "full H"},
        {{-5, 2, 3, 4, 5}, {14, 20}, {18, 26}, "other negative flags act as -1"},
        {{0, 9, 3, 4, 9}, {1 + 3 * 4, 2 + 4 * 4}, {1 * 3 + 3, 2 * 3 + 4}, "flag 0: unit diagonal"},
        {{1, 2, 9, 9, 5}, {1 * 2 + 3, 2 * 2 + 4}, {3 * 5 - 1, 4 * 5 - 2}, "flag 1"},
        {{kNaN, 2, 3, 4, 5}, {1, 2}, {3, 4}, "NaN flag: untouched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        V x{1, 2}, y{3, 4};
        const int n = 2, one = 1;
        f06eqfn_(&n, x.data(), &one, y.data(), &one, c.param.data());
        EXPECT_EQ(x, c.wx);
        EXPECT_EQ(y, c.wy);
    }
}

TEST(F06RealLevel1, RotationGeneration) {
    struct Case { double a, b, r, c, s, z; };
    const Case cases[] = {
        {3, 4, 5, 0.6, 0.8, 1 / 0.6}, {4, 3, 5, 0.8, 0.6, 0.6}, {0, 5, 5, 0, 1, 1},
        {-3, 0, -3, 1, 0, 0},         {0, 0, 0, 1, 0, 0},       {-4, 3, -5, 0.8, -0.6, -0.6},
    };
    for (const auto& k : cases) {
        double a = k.a, b = k.b, c, s;
        f06aafn_(&a, &b, &c, &s);
        EXPECT_DOUBLE_EQ(a, k.r);
        EXPECT_DOUBLE_EQ(c, k.c);
        EXPECT_DOUBLE_EQ(s, k.s);
        EXPECT_DOUBLE_EQ(b, k.z);
    }
}

TEST(F06RealLevel1, ModifiedRotationGeneration) {
    double d1 = 1, d2 = 0, x1 = 3, x2 = 4;
    V p{7, 8, 9, 10, 11};
    f06abfn_(&d1, &d2, &x1, &x2, p.data());
    EXPECT_EQ(p, (V{-2, 8, 9, 10, 11})) << "p2 = 0 stores only the flag";
    d1 = -1, d2 = 1, x1 = 1, x2 = 1;
    f06abfn_(&d1, &d2, &x1, &x2, p.data());
    EXPECT_EQ(p, (V{-1, 0, 0, 0, 0}));
    EXPECT_EQ(d1, 0);
    EXPECT_EQ(d2, 0);
    EXPECT_EQ(x1, 0);
    d1 = 1, d2 = 1, x1 = 1, x2 = 1;
    p = V(5, 9);
    f06abfn_(&d1, &d2, &x1, &x2, p.data());
    EXPECT_EQ(p, (V{1, 1, 9, 9, 1}));
    EXPECT_EQ(d1, 0.5);
    EXPECT_EQ(d2, 0.5);
    EXPECT_EQ(x1, 2);
    EXPECT_EQ(x2, 1) << "X2 is never written";
    // Rescaling: a tiny D1 is brought up by 4096^2 and the flag becomes -1
    // with all four entries stored.
    d1 = 1e-10, d2 = 1e-20, x1 = 1, x2 = 1;
    p = V(5, 9);
    f06abfn_(&d1, &d2, &x1, &x2, p.data());
    EXPECT_EQ(p[0], -1);
    EXPECT_GT(d1, 5.9604645e-8);
    EXPECT_LT(d1, 16777216.0);
    EXPECT_GT(std::fabs(d2), 5.9604645e-8);
    // The generated H annihilates the second component: apply it to
    // (x1, x2) with the original scales.
    const double od1 = 2, od2 = 3, ox1 = 5, ox2 = 7;
    d1 = od1, d2 = od2, x1 = ox1, x2 = ox2;
    f06abfn_(&d1, &d2, &x1, &x2, p.data());
    V vx{ox1}, vy{ox2};
    const int one = 1;
    f06eqfn_(&one, vx.data(), &one, vy.data(), &one, p.data());
    EXPECT_NEAR(vy[0], 0, 1e-14);
    EXPECT_NEAR(vx[0], x1, 1e-14);
}

TEST(F06RealLevel1, ModifiedRotationGenerationTerminatesOnInfinity) {
    // An infinite scale factor cannot be rescaled by powers of two; the
    // generation must still return.
    double d1 = kInf, d2 = 1, x1 = 1, x2 = 1e-3;
    V p(5, 0);
    f06abfn_(&d1, &d2, &x1, &x2, p.data());
    EXPECT_EQ(d1, kInf);
    d1 = 1, d2 = kInf, x1 = 1e-3, x2 = 1;
    f06abfn_(&d1, &d2, &x1, &x2, p.data());
    SUCCEED();
}

TEST(F06RealLevel1, SinglePrecisionTwins) {
    using F = std::vector<float>;
    const int n = 3, one = 1, mone = -1, zero = 0;
    const F x{1.5f, -2, 3};
    F y{1, 1, 1};
    const float a = 2;
    f06ecen_(&n, &a, x.data(), &mone, y.data(), &one);
    EXPECT_EQ(y, (F{7, -3, 4}));
    const float a0 = 0;
    f06ecen_(&n, &a0, x.data(), &one, y.data(), &one);
    EXPECT_EQ(y, (F{7, -3, 4}));
    F c(3, 0);
    f06efen_(&n, x.data(), &one, c.data(), &zero);
    EXPECT_EQ(c, (F{3, 0, 0}));
    F p = x, q{4, 5, 6};
    f06egen_(&n, p.data(), &mone, q.data(), &one);
    EXPECT_EQ(p, (F{6, 5, 4}));
    EXPECT_EQ(q, (F{3, -2, 1.5f}));
    // Single-precision accumulation: 2^24 + 1 is lost in float.
    const F big{16777216.0f, 1, 1}, ones{1, 1, 1};
    EXPECT_EQ(f06eaen_(&n, big.data(), &one, ones.data(), &one), 16777216.0f);
    EXPECT_EQ(f06eken_(&n, big.data(), &zero), 0.0f);
}
