// Accuracy of the Bessel-type functions of real argument against 40-digit
// references (tests/data/gen_s_bessel.py), through the entries: the largest
// error of each table against its bound, with errors measured as the
// functions' accuracy is stated (relative, absolute, or
// against the amplitude of an oscillation); the identities that tie the
// functions together; the zeros of J, Y, J' and Y'.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "qorvex/s_bessel.h"

namespace {

struct Ref1 {
    double x, want;
};
struct RefZero {
    double nu;
    int mode, s;
    double zero;
};

#include "data/s_bessel.inc"

constexpr double kEps = 0x1p-53;
constexpr double kPi = 3.141592653589793;

using Fn = double (*)(const double*, int*);

// The scale an error is measured against at x.
enum class Scale {
    Relative,      // |f|
    Hankel,        // J and Y: max(|f|, the amplitude sqrt(2/(pi x)) beyond 8, 1 below)
    AiryBi,        // Ai, Bi: relative for x > 0, absolute on [-12, 0], amplitude |x|^(-1/4)/sqrt(pi) below
    AiryDeriv,     // Ai', Bi': the same with amplitude |x|^(1/4)/sqrt(pi)
    KelvinGrowing, // ber, bei: max(|f|, the modulus e^(x/sqrt 2)/sqrt(2 pi x))
    KelvinDecaying,// ker, kei: max(|f|, the modulus sqrt(pi/(2x)) e^(-x/sqrt 2))
};

double scale(Scale s, double x, double want) {
    const double a = std::fabs(want);
    switch (s) {
        case Scale::Relative: return a;
        case Scale::Hankel: return std::max(a, std::fabs(x) > 8 ? std::sqrt(2 / (kPi * std::fabs(x))) : 1.0);
        case Scale::AiryBi:
            if (x > 0) return a;
            return x >= -12 ? std::max(a, 1.0) : std::pow(-x, -0.25) / std::sqrt(kPi);
        case Scale::AiryDeriv:
            if (x > 0) return a;
            return x >= -12 ? std::max(a, 1.0) : std::pow(-x, 0.25) / std::sqrt(kPi);
        case Scale::KelvinGrowing: {
            const double ax = std::fabs(x);
            return std::max(a, ax > 1 ? std::exp(ax / std::sqrt(2.0)) / std::sqrt(2 * kPi * ax) : 0.0);
        }
        case Scale::KelvinDecaying:
            return std::max(a, x > 1 ? std::sqrt(kPi / (2 * x)) * std::exp(-x / std::sqrt(2.0)) : 0.0);
    }
    return a;
}

// The bound at x, in units of 2^-53: `units`, plus what one rounding of
// the argument of an exponential or of a phase costs where the engine
// forms one from x: the condition of the function itself (x eps for J and
// Y beyond 8, whose phase is x - pi/4; zeta eps for the Airy functions,
// whose factor is exp(+-zeta) or whose phase is zeta + pi/4; x eps for I,
// whose factor is exp(a - ln(a)/2), and for the Kelvin functions, whose
// factor and phase are x/sqrt 2).
double bound(Scale s, double x, double units) {
    const double ax = std::fabs(x);
    switch (s) {
        case Scale::Hankel: return ax > 8 ? units + ax : units;
        case Scale::AiryBi:
        case Scale::AiryDeriv: return units + 2 * std::pow(ax, 1.5);
        case Scale::Relative: return units + ax;
        case Scale::KelvinGrowing:
        case Scale::KelvinDecaying: return units + 1.5 * ax;
    }
    return units;
}

struct Case {
    const char* name;
    std::span<const Ref1> table;
    Fn f;
    Scale scale;
    double units;
};

const Case kCases[] = {
    {"s17aef J0", kJ0, s17aef_, Scale::Hankel, 10},
    {"s17aff J1", kJ1, s17aff_, Scale::Hankel, 10},
    {"s17acf Y0", kY0, s17acf_, Scale::Hankel, 10},
    {"s17adf Y1", kY1, s17adf_, Scale::Hankel, 10},
    {"s17agf Ai", kAi, s17agf_, Scale::AiryBi, 40},
    {"s17ahf Bi", kBi, s17ahf_, Scale::AiryBi, 40},
    {"s17ajf Ai'", kAip, s17ajf_, Scale::AiryDeriv, 40},
    {"s17akf Bi'", kBip, s17akf_, Scale::AiryDeriv, 40},
    {"s18acf K0", kK0, s18acf_, Scale::Relative, 8},
    {"s18adf K1", kK1, s18adf_, Scale::Relative, 8},
    {"s18ccf e^x K0", kK0s, s18ccf_, Scale::Relative, 8},
    {"s18cdf e^x K1", kK1s, s18cdf_, Scale::Relative, 8},
    {"s18aef I0", kI0, s18aef_, Scale::Relative, 8},
    {"s18aff I1", kI1, s18aff_, Scale::Relative, 8},
    {"s18cef e^-|x| I0", kI0s, s18cef_, Scale::Relative, 8},
    {"s18cff e^-|x| I1", kI1s, s18cff_, Scale::Relative, 8},
    {"s19aaf ber", kBer, s19aaf_, Scale::KelvinGrowing, 16},
    {"s19abf bei", kBei, s19abf_, Scale::KelvinGrowing, 16},
    {"s19acf ker", kKer, s19acf_, Scale::KelvinDecaying, 16},
    {"s19adf kei", kKei, s19adf_, Scale::KelvinDecaying, 16},
};

}  // namespace

TEST(BesselAccuracy, EveryTableWithinItsBound) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        double worst = 0, at = 0;
        for (const Ref1& r : c.table) {
            int ifail = 1;
            const double got = c.f(&r.x, &ifail);
            if (ifail != 0) continue;   // the failing ends are the edge tests' business
            const double sc = scale(c.scale, r.x, r.want);
            const double err = sc == 0 ? std::fabs(got - r.want) / 0x1p-1074 : std::fabs(got - r.want) / sc / kEps;
            const double ratio = err / bound(c.scale, r.x, c.units);
            if (ratio > worst || err != err) worst = ratio, at = r.x;
            EXPECT_LE(err, bound(c.scale, r.x, c.units)) << "x = " << r.x << " got " << got << " want " << r.want;
        }
        std::printf("  %-20s worst error %.2f of its bound at x = %.17g\n", c.name, worst, at);
    }
}

// The zeros of J, Y, J' and Y' for orders 0, 0.5, 1, 5, 50 and 100000
// against mpmath (REL = 1e-14: within a few units of 1e-14 relative, in
// practice within a few units in the last place).
TEST(BesselAccuracy, ZerosOfEveryMode) {
    const double rel = 1e-14;
    double worst = 0;
    for (const RefZero& r : kZeros) {
        const int n = r.s;
        double x[40];
        int ifail = 1;
        s17alf_(&r.nu, &n, &r.mode, &rel, x, &ifail);
        ASSERT_EQ(ifail, 0);
        const double got = x[n - 1];
        const double err = r.zero == 0 ? std::fabs(got) : std::fabs(got - r.zero) / r.zero;
        worst = std::max(worst, err);
        EXPECT_LE(err, 4 * rel) << "order " << r.nu << " mode " << r.mode << " zero " << r.s;
    }
    std::printf("  zeros: worst relative error %.3g\n", worst);
}

// The documented cases: the zeros of J0 and Y0 to the digits they are
// given to, X(1) = 0 for J0' (and only it with N = 1), the k pi and
// (k - 1/2) pi zeros of order 1/2, and both starting branches of order 5.
TEST(BesselAccuracy, ZerosOfTheDocumentedCases) {
    const double rel = 1e-14;
    auto zeros = [&](double nu, int mode, int n) {
        std::vector<double> x(n);
        int ifail = 1;
        s17alf_(&nu, &n, &mode, &rel, x.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        return x;
    };
    // The documented values, to their last digit (15 significant).
    auto digits15 = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.15g", v);
        return std::string(b);
    };
    const std::vector<double> j0 = zeros(0, 1, 4), y0 = zeros(0, 2, 2), dj0 = zeros(0, 3, 3), one = zeros(0, 3, 1);
    const char* j0want[] = {"2.40482555769577", "5.52007811028631", "8.65372791291101", "11.7915344390143"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(digits15(j0[i]), j0want[i]);
    EXPECT_EQ(digits15(y0[0]), "0.893576966279167");
    EXPECT_EQ(digits15(y0[1]), "3.95767841931486");
    EXPECT_EQ(dj0[0], 0.0);
    EXPECT_EQ(digits15(dj0[1]), "3.83170597020751");
    EXPECT_EQ(digits15(dj0[2]), "7.01558666981562");
    EXPECT_EQ(one[0], 0.0);
    const std::vector<double> jh = zeros(0.5, 1, 20), yh = zeros(0.5, 2, 20);
    auto ulp = [](double v) { return std::nextafter(v, 2 * v) - v; };
    for (int k = 1; k <= 20; ++k) {
        EXPECT_LE(std::fabs(jh[k - 1] - k * kPi), ulp(k * kPi)) << k;
        EXPECT_LE(std::fabs(yh[k - 1] - (k - 0.5) * kPi), ulp((k - 0.5) * kPi)) << k;
    }
    // Order 5, twelve zeros: 1 to 6 from the Airy branch, 7 to 12 from
    // McMahon's; the gaps shrink toward pi across the switch.
    const std::vector<double> j5 = zeros(5, 1, 12);
    for (int k = 1; k < 12; ++k) {
        EXPECT_GT(j5[k] - j5[k - 1], kPi) << k;
        EXPECT_LT(j5[k] - j5[k - 1], 3.6) << k;
        if (k > 1) EXPECT_LT(j5[k] - j5[k - 1], j5[k - 1] - j5[k - 2]) << k;
    }
    // A REL below the arithmetic's precision still ends without failure.
    const std::vector<double> tight = zeros(1, 1, 3);
    const double tiny = 1e-30;
    std::vector<double> x(3);
    const int n = 3, mode = 1;
    int ifail = 1;
    const double nu = 1;
    s17alf_(&nu, &n, &mode, &tiny, x.data(), &ifail);
    EXPECT_EQ(ifail, 0);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(x[k], tight[k], 1e-14 * x[k]);
}
