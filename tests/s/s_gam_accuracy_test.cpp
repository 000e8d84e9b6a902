// Accuracy of the exponential, cosine and sine integrals, psi and the
// polygamma functions, the complex and the scaled log-gamma, the log-beta
// helpers and the incomplete beta ratio against 40-digit references
// (tests/data/gen_s_gam.py). Each error is relative to the value, in units of
// 2^-53, and divided by 1 + the condition number of the value at that row
// (near a zero of the function an argument's last bit moves the value by
// many units); one bound per function.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <span>

#include "qorvex/s.h"

namespace {

struct RefC {
    double x, want, cond;
};
struct RefK {
    double x;
    int k;
    double want, cond;
};
struct RefScaled {
    double x;
    int n;
    double w[4];
    double cond;
};
struct RefZC {
    double x, y, re, im, cond;
};
struct RefZK {
    double x, y;
    int k;
    double re, im, cond;
};
struct RefAB {
    double a, b, want, cond;
};
struct RefBeta {
    double a, b, x, w, w1, cond_w, cond_w1;
};

#include "data/s_gam.inc"

constexpr double kEps = 0x1p-53;

// An exact zero of the function (ln Gamma(1) and the like): the absolute
// error, the function being of order 1 about it.
double rel(double got, double want, double cond) {
    return std::fabs(got - want) / (want == 0 ? 1.0 : std::fabs(want)) / kEps / (1 + cond);
}
double rel(std::complex<double> got, std::complex<double> want, double cond) {
    return std::abs(got - want) / (want == 0.0 ? 1.0 : std::abs(want)) / kEps / (1 + cond);
}

struct Worst {
    const char* name;
    double err = 0, at = 0, at2 = 0;
    void see(double e, double x, double y = 0) {
        if (e > err || e != e) err = e, at = x, at2 = y;
    }
    void check(double bound) const {
        std::printf("%-22s worst %8.2f eps/(1+cond) at %.17g %.17g\n", name, err, at, at2);
        EXPECT_LE(err, bound) << name << " at " << at << ", " << at2;
    }
};

struct RealCase {
    const char* name;
    std::span<const RefC> table;
    double (*f)(const double*, int*);
    double bound;
};

TEST(SpecialGammaAccuracy, RealFunctions) {
    const RealCase cases[] = {
        {"s13aaf E1", kE1, s13aaf_, 3},
        // ln x + P(t) cancels to a tenth of its terms between the zeros of Ci.
        {"s13acf Ci", kCi, s13acf_, 40},
        {"s13adf Si", kSi, s13adf_, 6},
        // s - ln(y/x) below the shift point cancels by up to a factor 10.
        {"s14acf psi - ln x", kPsiMinusLn, s14acf_, 16},
        // ln Gamma(1 + x) - x ln x + x cancels by a factor 10 to 25 from 8 to 15.
        {"s14ahf scaled lnGamma", kScaledLogGamma, s14ahf_, 48},
    };
    for (const RealCase& c : cases) {
        Worst w{c.name};
        for (const RefC& r : c.table) {
            int ifail = 1;
            const double got = c.f(&r.x, &ifail);
            EXPECT_EQ(ifail, 0) << c.name << " x = " << r.x;
            w.see(rel(got, r.want, r.cond), r.x);
        }
        w.check(c.bound);
    }
}

TEST(SpecialGammaAccuracy, PolygammaOfRealArgument) {
    Worst w{"s14aef psi^(k)"};
    for (const RefK& r : kPolygamma) {
        int ifail = 1;
        const double got = s14aef_(&r.x, &r.k, &ifail);
        EXPECT_EQ(ifail, 0) << "x = " << r.x << " k = " << r.k;
        w.see(rel(got, r.want, r.cond), r.x, r.k);
    }
    // x^-(k+1) is formed as exp(-(k + 1) ln x): for tiny x the exponent's
    // rounding is (k + 1)|ln x| units.
    w.check(16);
}

TEST(SpecialGammaAccuracy, ScaledDerivativesOfPsi) {
    Worst w{"s14adf W(n..n+3)"};
    for (const RefScaled& r : kScaledDerivs) {
        double ans[5] = {0, 0, 0, 0, -7};
        const int m = 4;
        int ifail = 1;
        s14adf_(&r.x, &r.n, &m, ans, &ifail);
        EXPECT_EQ(ifail, 0) << "x = " << r.x << " n = " << r.n;
        EXPECT_EQ(ans[4], -7);   // nothing beyond M elements
        for (int i = 0; i < 4; ++i) w.see(rel(ans[i], r.w[i], i == 0 ? r.cond : r.n + i + 1.0), r.x, r.n + i);
    }
    // The same: y^-f = exp(-f ln y), f |ln y| units (near 70 at y = 1e5,
    // f = 6) against a condition number of f + 1.
    w.check(24);
}

TEST(SpecialGammaAccuracy, ComplexLogGamma) {
    Worst w{"s14agf lnGamma(z)"};
    for (const RefZC& r : kLogGammaC) {
        const qv_complex z(r.x, r.y);
        int ifail = 1;
        const qv_complex got = s14agf_(&z, &ifail);
        EXPECT_EQ(ifail, 0) << r.x << " " << r.y;
        w.see(rel(got, {r.re, r.im}, r.cond), r.x, r.y);
    }
    // Stirling's series at Re z >= 7 less the logarithm of the shift product
    // cancels by up to a factor 13 near z = 0.5.
    w.check(10);
}

TEST(SpecialGammaAccuracy, ComplexPolygamma) {
    Worst w{"s14aff psi^(k)(z)"};
    for (const RefZK& r : kPolygammaC) {
        const qv_complex z(r.x, r.y);
        int ifail = 1;
        const qv_complex got = s14aff_(&z, &r.k, &ifail);
        EXPECT_EQ(ifail, 0) << r.x << " " << r.y << " k = " << r.k;
        w.see(rel(got, {r.re, r.im}, r.cond), r.x, r.y);
    }
    // Six terms of the asymptotic series at Re w = 15 leave about 10 units
    // for k = 4.
    w.check(24);
}

TEST(SpecialGammaAccuracy, LogBeta) {
    Worst w{"s14cbzn ln B(a, b)"};
    for (const RefAB& r : kLogBeta) w.see(rel(s14cbzn_(&r.a, &r.b), r.want, r.cond), r.a, r.b);
    w.check(4);
}

TEST(SpecialGammaAccuracy, IncompleteBetaRatio) {
    Worst w{"s14cczn I_x(a, b)"}, w1{"s14cczn 1 - I_x(a, b)"};
    for (const RefBeta& r : kIncBeta) {
        double p = -1, q = -1;
        char eb[200];
        int ierr = -1;
        s14cczn_(&r.a, &r.b, &r.x, &p, &q, eb, &ierr, 200);
        EXPECT_EQ(ierr, 0);
        const double e = rel(p, r.w, r.cond_w), e1 = rel(q, r.w1, r.cond_w1);
        if (e > 20 || e1 > 20)
            std::printf("  a=%.17g b=%.17g x=%.17g  I %.3g  1-I %.3g\n", r.a, r.b, r.x, e, e1);
        w.see(e, r.a, r.b);
        w1.see(e1, r.a, r.b);
    }
    w.check(8);
    w1.check(8);
}

}  // namespace
