// Special points of the elementary special functions: exact values at 0 and
// +-1, the region boundaries and cut-offs, the overflow thresholds and NaNs;
// and the regressions of the sound formulas (tan near multiples of pi, arccos
// near 1, arcosh near 1, the signed log-gamma near the poles).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/s.h"

namespace {

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

double call(double (*f)(const double*, int*), double x, int want_ifail = 0) {
    int ifail = 1;
    const double v = f(&x, &ifail);
    EXPECT_EQ(ifail, want_ifail) << "x = " << x;
    return v;
}

struct Exact {
    const char* what;
    double (*f)(const double*, int*);
    double x, want;
};

const double kPi = 3.141592653589793;

const Exact kExact[] = {
    {"ln(1+0)", s01baf_, 0.0, 0.0},
    {"ln(1+1) from the library logarithm", s01baf_, 1.0, std::log(2.0)},
    {"ln(1+0.42) from the library logarithm", s01baf_, 0.42, std::log(1.0 + 0.42)},
    {"ln(1-0.3) from the library logarithm", s01baf_, -0.3, std::log(1.0 - 0.3)},
    {"tan 0", s07aaf_, 0.0, 0.0},
    {"tan -0", s07aaf_, -0.0, -0.0},
    {"arcsin 1", s09aaf_, 1.0, 0.5 * kPi},
    {"arcsin -1", s09aaf_, -1.0, -0.5 * kPi},
    {"arccos 1", s09abf_, 1.0, 0.0},
    {"arccos -1", s09abf_, -1.0, kPi},
    {"arcsin 0", s09aaf_, 0.0, 0.0},
    {"tanh 18.715", s10aaf_, 18.715, 1.0},
    {"tanh -18.715", s10aaf_, -18.715, -1.0},
    {"tanh 0", s10aaf_, 0.0, 0.0},
    {"cosh 0", s10acf_, 0.0, 1.0},
    {"sinh -0", s10abf_, -0.0, -0.0},
    {"artanh 0", s11aaf_, 0.0, 0.0},
    {"arsinh 2e9 from ln|x| + ln 2", s11abf_, 2e9, std::log(2e9) + 0.6931471805599453},
    {"arsinh -2e9", s11abf_, -2e9, -(std::log(2e9) + 0.6931471805599453)},
    {"arcosh 1", s11acf_, 1.0, 0.0},
    {"arcosh 2e9", s11acf_, 2e9, std::log(2e9) + 0.6931471805599453},
    {"gamma 1", s14aaf_, 1.0, 1.0},
    {"gamma 2", s14aaf_, 2.0, 1.0},
    {"gamma 0.5 = 2 c0", s14aaf_, 0.5, 2.0 * 0.886226925452758},
    {"gamma 1e-18 = 1/x", s14aaf_, 1e-18, 1.0 / 1e-18},
    {"gamma -1e-18 = 1/x", s14aaf_, -1e-18, 1.0 / -1e-18},
    {"ln gamma 1", s14abf_, 1.0, 0.0},
    {"ln gamma 2", s14abf_, 2.0, 0.0},
    {"ln gamma 1e-20 = -ln x", s14abf_, 1e-20, -std::log(1e-20)},
    {"ln gamma 1e80, no correction series", s14abf_, 1e80,
     1e80 * (std::log(1e80) - 1.0) + (0.0 / 1e80 + 0.9189385332046728 - 0.5 * std::log(1e80))},
    {"erf 0", s15aef_, 0.0, 0.0},
    {"erf -0", s15aef_, -0.0, -0.0},
    {"erfc 0", s15adf_, 0.0, 1.0},
    {"erfc 26.6", s15adf_, 26.6, 0.0},
    {"erfc -6.5", s15adf_, -6.5, 2.0},
    {"erf 10.5", s15aef_, 10.5, 1.0},
    {"erf -10.5", s15aef_, -10.5, -1.0},
    {"P(0)", s15abf_, 0.0, 0.5},
    {"Q(0)", s15acf_, 0.0, 0.5},
    {"Q(37.7): x/sqrt 2 beyond 26.6", s15acf_, 37.7, 0.0},
    {"P(-37.7)", s15abf_, -37.7, 0.0},
    {"Q(-9.2): x/sqrt 2 below -6.5", s15acf_, -9.2, 1.0},
    {"erfcx 0", s15agf_, 0.0, 1.0},
};

}  // namespace

TEST(SpecialEdges, ExactValues) {
    for (const Exact& e : kExact) {
        SCOPED_TRACE(e.what);
        EXPECT_TRUE(same_bits(call(e.f, e.x), e.want)) << call(e.f, e.x) << " != " << e.want;
    }
}

TEST(SpecialEdges, RegionBoundariesAndThresholds) {
    // ln(1+x) of a tiny x is x to rounding.
    EXPECT_LE(qv::testing::ulps(call(s01baf_, 1e-20), 1e-20), 1u);
    // Just below erfc's upper cut-off the value is tiny but not 0; erf is
    // exactly +-1 beyond 10.
    const double e265 = call(s15adf_, 26.5);
    EXPECT_GT(e265, 0.0);
    EXPECT_LT(e265, 1e-300);
    EXPECT_EQ(call(s15aef_, std::nextafter(10.0, 11.0)), 1.0);
    // tan: 1e13 is accepted; 1.5707963267948 is far enough from pi/2.
    EXPECT_TRUE(std::isfinite(call(s07aaf_, 1e13)));
    EXPECT_GT(call(s07aaf_, 1.5707963267948), 1e12);
    // sinh and cosh at 708 are accepted; 708.5 gives these values with error 1.
    EXPECT_LE(qv::testing::ulps(call(s10abf_, 708.0), 1.5116915721380276e+307), 1u);
    EXPECT_LE(qv::testing::ulps(call(s10acf_, -708.0), 1.5116915721380276e+307), 1u);
    // Gamma at its upper limit and at a negative half-integer.
    EXPECT_NEAR(call(s14aaf_, 170.0) / 4.2690680090047052e304, 1.0, 4e-15);
    EXPECT_NEAR(call(s14aaf_, -2.5), -0.94530872048294188, 1e-15);
    // erfcx: 4e7 is still region C; -26.5 is accepted.
    EXPECT_LE(qv::testing::ulps(call(s15agf_, 4e7), 0.5641895835477563 / 4e7), 4u);
    EXPECT_TRUE(std::isfinite(call(s15agf_, -26.5)));
}

TEST(SpecialEdges, NotANumber) {
    const double nan = std::nan("");
    for (auto f : {s01baf_, s07aaf_, s09aaf_, s09abf_, s10abf_, s10acf_, s11aaf_, s11acf_, s14aaf_, s14abf_, s15abf_,
                   s15acf_, s15adf_, s15aef_, s15agf_})
        EXPECT_TRUE(std::isnan(call(f, nan)));
    // tanh and arsinh take a NaN as a large argument (their last branches).
    EXPECT_EQ(std::fabs(call(s10aaf_, nan)), 1.0);
    EXPECT_TRUE(std::isnan(call(s11abf_, nan)));
}

TEST(SpecialEdges, ComplexExponentialSpecialPoints) {
    int ifail = 1;
    qv_complex z(0, 0);
    EXPECT_EQ(s01eaf_(&z, &ifail), qv_complex(1, 0));
    EXPECT_EQ(ifail, 0);
    z = qv_complex(-800, 1);
    EXPECT_EQ(s01eaf_(&z, &ifail), qv_complex(0, 0));
    EXPECT_EQ(ifail, 0);
}

// The reduction keeps the digits of x - N pi/2: at the doubles nearest k pi
// tan is about -1.2e-16 k, which a single subtraction x - N/(2/pi) loses.
TEST(SpecialEdges, TanAtMultiplesOfPi) {
    for (int k : {1, 2, 3, 10, 1000, 123456}) {
        const double x = k * kPi;
        const double want = std::tan(x);        // glibc's tan is correctly rounded to within an ulp here
        EXPECT_LE(qv::testing::ulps(call(s07aaf_, x), want), 2u) << k;
        EXPECT_LE(qv::testing::ulps(call(s07aaf_, -x), -want), 2u) << k;
    }
}

// Near +-1, 1 - x*x carries the rounding of the square: arccos(1 - 2^-30)
// lost 21 bits that way. Reference: arccos(1 - d) = 2 arcsin(sqrt(d/2)).
TEST(SpecialEdges, ArccosNearOne) {
    for (int k : {20, 30, 40, 50}) {
        const double d = std::ldexp(1.0, -k), x = 1.0 - d;
        const double want = 2.0 * std::asin(std::sqrt(d / 2.0));
        EXPECT_LE(qv::testing::ulps(call(s09abf_, x), want), 3u) << k;
        EXPECT_LE(qv::testing::ulps(call(s09aaf_, -x), -(0.5 * kPi - want)), 3u) << k;
    }
}

// arcosh(1 + d) = sqrt(2d)(1 - d/12 + 3d^2/160 - ...): x*x - 1 would carry
// the rounding of the square into 2d.
TEST(SpecialEdges, ArcoshNearOne) {
    for (int k : {20, 30, 40, 52}) {
        const double d = std::ldexp(1.0, -k);
        const double want = std::sqrt(2.0 * d) * (1.0 - d / 12.0 + 3.0 * d * d / 160.0);
        EXPECT_LE(qv::testing::ulps(call(s11acf_, 1.0 + d), want), 3u) << k;
    }
}

// ln|Gamma| just beside a negative integer: sin(pi x) must keep the digits of
// x - n, which pi x (rounded) does not.
TEST(SpecialEdges, SignedLogGammaNearThePoles) {
    struct Case {
        double x, lgam, sign;
    };
    // Gamma(-n + e) ~ (-1)^n / (n! e) for small e; references from mpmath.
    const Case cases[] = {
        {-3.0000000001, 21.234091377846422, 1.0},
        {-2.9999999999, 21.234091378097646, -1.0},
        {-0.5, 1.2655121234846454, -1.0},
    };
    for (const Case& c : cases) {
        double lg = 0, sign = 0;
        char eb[200];
        int ierr = -1;
        s14abzn_(&c.x, &lg, &sign, eb, &ierr, 200);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(sign, c.sign) << c.x;
        EXPECT_NEAR(lg, c.lgam, 1e-12 * std::fabs(c.lgam)) << c.x;
    }
    for (double x : {-1e-17, -4.0, -1e20}) {
        double lg = 7, sign = 7;
        char eb[200];
        int ierr = -1;
        s14abzn_(&x, &lg, &sign, eb, &ierr, 200);
        EXPECT_EQ(ierr, 4) << x;
        EXPECT_EQ(lg, 0.0);
        EXPECT_EQ(sign, 1.0);
    }
    double x = 0.0, lg, sign;
    char eb[200];
    int ierr;
    s14abzn_(&x, &lg, &sign, eb, &ierr, 200);
    EXPECT_EQ(ierr, 3);
    x = 3e305;
    s14abzn_(&x, &lg, &sign, eb, &ierr, 200);
    EXPECT_EQ(ierr, 2);
    EXPECT_EQ(lg, DBL_MAX);
    x = -3e305 - 0.5;   // an integer as a double: a pole
    s14abzn_(&x, &lg, &sign, eb, &ierr, 200);
    EXPECT_EQ(ierr, 4);
}

TEST(SpecialEdges, IncompleteGammaPaths) {
    auto pq = [](double a, double x, double tol = 0.0) {
        double p = -1, q = -1;
        int ifail = 1;
        s14baf_(&a, &x, &tol, &p, &q, &ifail);
        EXPECT_EQ(ifail, 0) << a << " " << x;
        return std::pair{p, q};
    };
    EXPECT_EQ(pq(2.5, 0.0), (std::pair{0.0, 1.0}));
    // a = x = 20: the uniform expansion with eta = 0: Q = 1/2 + b0/((1 + b1/20) sqrt(40 pi)).
    EXPECT_NEAR(pq(20, 20).second, 0.5 - 1.0 / (3.0 * std::sqrt(40 * kPi)), 2e-3);
    EXPECT_NEAR(pq(20, 20).second, 0.47025726683923999, 1e-14);
    // (1, 1): the Taylor form with Gamma(1) from the gamma engine.
    EXPECT_NEAR(pq(1, 1).first, 1.0 - std::exp(-1.0), 4e-16);
    // Every TOL at or below eps, and above 1, selects eps.
    const auto full = pq(3.5, 2.25);
    for (double tol : {0.0, 2.0, 0x1p-53, -1.0})
        EXPECT_EQ(pq(3.5, 2.25, tol), full) << tol;
    const auto loose = pq(3.5, 2.25, 1e-6);
    EXPECT_NEAR(loose.first, full.first, 1e-6);
    // Far beyond the continued fraction's range: P = 1, Q = 0 at once.
    EXPECT_EQ(pq(0.5, 1e160), (std::pair{1.0, 0.0}));
    // Shapes beyond the log-gamma limit: no error, the step function.
    EXPECT_EQ(pq(3e305, 1.0), (std::pair{0.0, 1.0}));
    EXPECT_EQ(pq(3e305, 1e306), (std::pair{1.0, 0.0}));
}

// No state: calls from many threads at once give the values of serial calls.
TEST(SpecialEdges, ConcurrentCallsAgreeWithSerialOnes) {
    constexpr int n = 4000;
    std::vector<double> xs(n), serial(3 * n), parallel(3 * n);
    for (int i = 0; i < n; ++i) xs[i] = -8.0 + 16.0 * i / n + 1e-3;
    auto eval = [&](int i, double* out) {
        int ifail = 1;
        const double x = xs[i], a = std::fabs(x) + 0.5, t = 0;
        double p, q;
        out[3 * i] = s15adf_(&x, &ifail);
        out[3 * i + 1] = s14aaf_(&x, &ifail);
        s14baf_(&a, &a, &t, &p, &q, &ifail);
        out[3 * i + 2] = p;
    };
    for (int i = 0; i < n; ++i) eval(i, serial.data());
#pragma omp parallel for num_threads(8)
    for (int i = 0; i < n; ++i) eval(i, parallel.data());
    EXPECT_EQ(0, std::memcmp(serial.data(), parallel.data(), serial.size() * sizeof(double)));
}
