// Accuracy of the elementary special functions against 40-digit references
// (tests/data/gen_s_elem.py), through the entries as a user calls them: the
// largest error of each table in units in the last place (relative error in
// units of 2^-53 for the complex exponential and the incomplete gamma
// ratios), against one bound per function.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

#include "common/qv_test.hpp"
#include "qorvex/s.h"

namespace {

struct Ref1 {
    double x, want;
};
struct Ref2 {
    double x, lgam, sign;
};
struct RefZ {
    double x, y, re, im;
};
struct RefPQ {
    double a, x, p, q, cond_p, cond_q;
};

#include "data/s_elem.inc"

constexpr double kEps = 0x1p-53;
constexpr double kIncGammaBound = 12;

struct Worst {
    double err = 0, at = 0;
    void see(double e, double x) {
        if (e > err || e != e) err = e, at = x;
    }
};

struct Bound {
    const char* name;
    std::span<const Ref1> table;
    double (*f)(const double*, int*);
    double ulps;            // the bound, or for gamma the bound up to |x| = 10
};

// Gamma beyond |x| = 10 multiplies up to 170 factors of the recurrence, each
// rounded: about sqrt(n) ulps more, 16 in all at worst.
constexpr double kGammaFarUlps = 16;

const Bound kBounds[] = {
    {"s01baf ln(1+x)", kLog1p, s01baf_, 3},
    {"s07aaf tan", kTan, s07aaf_, 3},
    {"s09aaf arcsin", kArcsin, s09aaf_, 3},
    {"s09abf arccos", kArccos, s09abf_, 3},
    {"s10aaf tanh", kTanh, s10aaf_, 2},
    {"s10abf sinh", kSinh, s10abf_, 2},
    {"s10acf cosh", kCosh, s10acf_, 2},
    {"s11aaf artanh", kArtanh, s11aaf_, 4},
    {"s11abf arsinh", kArsinh, s11abf_, 2},
    {"s11acf arcosh", kArcosh, s11acf_, 3},
    {"s14aaf gamma", kGamma, s14aaf_, 4},
    {"s14abf ln gamma", kLogGamma, s14abf_, 3},
    {"s15aef erf", kErf, s15aef_, 2},
    {"s15adf erfc", kErfc, s15adf_, 3},
    {"s15agf erfcx", kErfcx, s15agf_, 3},
    {"s15abf P(x)", kNormalLower, s15abf_, 3},
    {"s15acf Q(x)", kNormalUpper, s15acf_, 3},
};

TEST(SpecialAccuracy, RealFunctionsWithinTheirBounds) {
    for (const Bound& b : kBounds) {
        SCOPED_TRACE(b.name);
        Worst near, far;
        for (const Ref1& r : b.table) {
            int ifail = 1;
            const double got = b.f(&r.x, &ifail);
            EXPECT_EQ(ifail, 0) << "x = " << r.x;
            const double e = static_cast<double>(qv::testing::ulps(got, r.want));
            (b.f == s14aaf_ && std::fabs(r.x) > 10 ? far : near).see(e, r.x);
        }
        std::printf("%-18s worst %4.0f ulps at x = %.17g\n", b.name, near.err, near.at);
        EXPECT_LE(near.err, b.ulps) << "at x = " << near.at;
        if (b.f == s14aaf_) {
            std::printf("%-18s worst %4.0f ulps at x = %.17g\n", "  |x| > 10", far.err, far.at);
            EXPECT_LE(far.err, kGammaFarUlps) << "at x = " << far.at;
        }
    }
}

TEST(SpecialAccuracy, SignedLogGamma) {
    Worst w;
    for (const Ref2& r : kSignedLogGamma) {
        double lg = 0, sign = 0;
        char eb[200];
        int ierr = -1;
        s14abzn_(&r.x, &lg, &sign, eb, &ierr, 200);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(sign, r.sign) << r.x;
        w.see(static_cast<double>(qv::testing::ulps(lg, r.lgam)), r.x);
    }
    std::printf("%-18s worst %8.0f ulps at x = %.17g\n", "s14abzn", w.err, w.at);
    EXPECT_LE(w.err, 4);
}

TEST(SpecialAccuracy, ComplexExponential) {
    Worst w;
    for (const RefZ& r : kExp) {
        const qv_complex z(r.x, r.y);
        int ifail = 1;
        const qv_complex got = s01eaf_(&z, &ifail);
        const double mag = std::hypot(r.re, r.im);
        if (mag == 0) {
            EXPECT_EQ(got, qv_complex(0, 0));
            continue;
        }
        w.see(std::max(std::fabs(got.real() - r.re), std::fabs(got.imag() - r.im)) / mag / kEps, r.x);
    }
    std::printf("%-18s worst %8.1f eps at x = %.17g\n", "s01eaf exp(z)", w.err, w.at);
    EXPECT_LE(w.err, 3);
}

// The ratios in the tails are as sensitive to the arguments as their
// condition numbers say (hundreds for large shapes): each error is measured
// relative to the value and divided by 1 + the condition number of the
// value at that row.
TEST(SpecialAccuracy, IncompleteGammaRatios) {
    Worst wp, wq;
    for (const RefPQ& r : kIncGamma) {
        const double tol = 0;
        double p = -1, q = -1;
        int ifail = 1;
        s14baf_(&r.a, &r.x, &tol, &p, &q, &ifail);
        EXPECT_EQ(ifail, 0);
        auto rel = [](double got, double want) {
            return want == 0 ? (got == 0 ? 0.0 : HUGE_VAL) : std::fabs(got - want) / std::fabs(want) / kEps;
        };
        const double ep = rel(p, r.p) / (1 + r.cond_p), eq = rel(q, r.q) / (1 + r.cond_q);
        wp.see(ep, r.a);
        wq.see(eq, r.a);
        if (ep > 4 || eq > 4)
            std::printf("  a=%.17g x=%.17g  P %.3g (%g)  Q %.3g (%g)\n", r.a, r.x, ep, r.cond_p, eq, r.cond_q);
    }
    std::printf("%-18s worst P %8.2f Q %8.2f eps/(1+cond)\n", "s14baf", wp.err, wq.err);
    EXPECT_LE(wp.err, kIncGammaBound) << "a = " << wp.at;
    EXPECT_LE(wq.err, kIncGammaBound) << "a = " << wq.at;
}

}  // namespace
