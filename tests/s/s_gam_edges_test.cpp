// The exponential, cosine and sine integrals, psi and the polygamma
// functions, the complex and scaled log-gamma, the log-beta helpers and the
// incomplete beta ratio: failure exits with their values and messages,
// special points and region boundaries, the branch of the complex
// log-gamma, arrays left alone on failure, traces, and the regressions of the
// sound formulas (E1 of a small negative argument, the complex polygamma
// reflection and log-gamma shift far from the real axis).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/s.h"

using qv::testing::capture_stdout;
using qv::testing::lines;

namespace {

using Lines = std::vector<std::string>;
constexpr double kEuler = 0.5772156649015329;
constexpr double kPi = 3.141592653589793;

Lines soft(const std::string& name, int ifail) {
    char buf[100];
    std::snprintf(buf, sizeof buf, " ** ABNORMAL EXIT from QEV Library routine %s: IFAIL =%6d", name.c_str(), ifail);
    return {buf, " ** QEV soft failure - control returned"};
}

Lines with_exit(Lines message, const std::string& name, int ifail) {
    for (const std::string& l : soft(name, ifail)) message.push_back(l);
    return message;
}

double ok(double (*f)(const double*, int*), double x) {
    int ifail = 1;
    const double v = f(&x, &ifail);
    EXPECT_EQ(ifail, 0) << "x = " << x;
    return v;
}

unsigned long long ulps(double a, double b) { return qv::testing::ulps(a, b); }

struct RealFailure {
    const char* name;
    double (*f)(const double*, int*);
    double x;
    int ifail;
    double value;
    Lines message;
};

}  // namespace

TEST(SpecialGammaFailures, RealFunctions) {
    const std::vector<RealFailure> cases = {
        {"S13AAF", s13aaf_, 0.0, 1, DBL_MAX, {" ** On entry, X = 0.0 and the function is infinite."}},
        {"S13AAF", s13aaf_, -708.31, 2, -DBL_MAX,
         {" ** The evaluation has been abandoned due to the likelihood of overflow.", " ** The argument X < -x_hi."}},
        {"S13ACF", s13acf_, 0.0, 1, 0.0,
         {" ** On entry, X =   0.00000E+00.", " ** Constraint: X > 0.",
          " ** The routine has been called with an argument less than or equal to zero",
          " ** for which Ci(x) is not defined."}},
        // The record keeps five digits (1PE12.4); the message shows them.
        {"S13ACF", s13acf_, -1.234567, 1, 0.0,
         {" ** On entry, X =  -0.12346E+01.", " ** Constraint: X > 0.",
          " ** The routine has been called with an argument less than or equal to zero",
          " ** for which Ci(x) is not defined."}},
        {"S14ACF", s14acf_, 0.0, 1, 0.0, {" ** On entry, X =   0.00000E+00.", " ** Constraint: X > 0.0."}},
        {"S14ACF", s14acf_, -1.0, 1, 0.0, {" ** On entry, X =  -0.10000E+01.", " ** Constraint: X > 0.0."}},
        {"S14ACF", s14acf_, 1e308, 2, 0.0,
         {" ** Computation halted due to likelihood of underflow. X may be", " ** too large. X =   0.10000+309."}},
        {"S14ACF", s14acf_, 1e-310, 3, 0.0,
         {" ** Computation halted due to likelihood of overflow. X may be", " ** too small. X =   0.10000-309."}},
        {"S14AHF", s14ahf_, 0.0, 1, 0.0, {" ** On entry, X =   0.0000E+00.", " ** Constraint: X > 0.0."}},
        {"S14AHF", s14ahf_, -1.0, 1, 0.0, {" ** On entry, X =  -0.1000E+01.", " ** Constraint: X > 0.0."}},
    };
    for (const RealFailure& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.x));
        int ifail = -1;
        double got = 0;
        const std::string out = capture_stdout([&] { got = c.f(&c.x, &ifail); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(got, c.value);
        EXPECT_EQ(lines(out), with_exit(c.message, c.name, c.ifail));
    }
}

// s14adf fills nothing on failure: ANS stays as the caller passed it.
TEST(SpecialGammaFailures, ScaledDerivativesLeaveTheArrayAlone) {
    struct Case {
        double x;
        int n, m, ifail;
        Lines message;
    };
    const std::vector<Case> cases = {
        {0.0, 0, 2, 1, {" ** On entry, X =   0.00000E+00.", " ** Constraint: X > 0.0."}},
        {1.0, -1, 2, 2, {" ** On entry, N =               -1.", " ** Constraint: N >= 0."}},
        {1.0, 0, 0, 3, {" ** On entry, M =                0.", " ** Constraint: M >= 1."}},
        {1e300, 0, 2, 4, {" ** Computation abandoned due to the likelihood of underflow."}},
        {0.1, 400, 1, 5, {" ** Computation abandoned due to the likelihood of overflow."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ifail);
        double ans[3] = {-7, -8, -9};
        int ifail = -1;
        const std::string out = capture_stdout([&] { s14adf_(&c.x, &c.n, &c.m, ans, &ifail); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(ans[0], -7);
        EXPECT_EQ(ans[1], -8);
        EXPECT_EQ(ans[2], -9);
        EXPECT_EQ(lines(out), with_exit(c.message, "S14ADF", c.ifail));
    }
    // The record of errors 4 and 5 holds X, N and M though the message shows none.
    char eb[200];
    int ierr = 0;
    const double x = 0.1;
    const int n = 400, m = 1;
    double ans = -7;
    s14adfn_(&x, &n, &m, &ans, eb, &ierr, 200);
    EXPECT_EQ(ierr, 5);
    EXPECT_EQ(std::string(eb, 74), "     5 99995     3   1.00000E-01                  400                    1");
}

TEST(SpecialGammaFailures, Polygamma) {
    struct Case {
        double x;
        int k, ifail;
        Lines message;
    };
    const std::vector<Case> cases = {
        {1.0, -1, 1, {" ** On entry, K =               -1.", " ** Constraint: K >= 0."}},
        {1.0, 7, 1, {" ** On entry, K =                7.", " ** Constraint: K <= 6."}},
        {-2.0, 0, 1,
         {" ** On entry, X is 'too close' to a non-positive integer:",
          " ** X =  -0.20000E+01 and nint(X) =               -2."}},
        {0.0, 3, 1,
         {" ** On entry, X is 'too close' to a non-positive integer:",
          " ** X =   0.00000E+00 and nint(X) =                0."}},
        {1e300, 6, 2, {" ** Evaluation abandoned due to likelihood of underflow."}},
        {1e-300, 6, 3, {" ** Evaluation abandoned due to likelihood of overflow."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " k " + std::to_string(c.k));
        int ifail = -1;
        double got = 1;
        const std::string out = capture_stdout([&] { got = s14aef_(&c.x, &c.k, &ifail); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(got, 0.0);
        EXPECT_EQ(lines(out), with_exit(c.message, "S14AEF", c.ifail));
    }
}

TEST(SpecialGammaFailures, ComplexArguments) {
    const Lines pole3 = {" ** On entry, real(Z) is 'too close' to a non-positive integer when",
                         " ** aimag(Z) = 0.0: real(Z) =  -0.30000E+01, nint(real(Z)) =               -3."};
    const Lines pole2 = {" ** On entry, real(Z) is 'too close' to a non-positive integer when",
                         " ** aimag(Z) = 0.0: real(Z) =  -0.20000E+01, nint(real(Z)) =               -2."};
    struct Case {
        qv_complex z;
        int k, ifail;
        Lines message;
    };
    const std::vector<Case> cases = {
        {{-3.0, 0.0}, 0, 1, pole3},
        {{1.0, 0.0}, 5, 1, {" ** On entry, K =                5.", " ** Constraint: K <= 4."}},
        {{1.0, 0.0}, -1, 1, {" ** On entry, K =               -1.", " ** Constraint: K >= 0."}},
        {{1e-300, 0.0}, 4, 2, {" ** Evaluation abandoned due to likelihood of overflow."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        int ifail = -1;
        qv_complex got(1, 1);
        const std::string out = capture_stdout([&] { got = s14aff_(&c.z, &c.k, &ifail); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(got, qv_complex(0, 0));
        EXPECT_EQ(lines(out), with_exit(c.message, "S14AFF", c.ifail));
    }
    const qv_complex z(-2.0, 0.0);
    int ifail = -1;
    qv_complex got(1, 1);
    const std::string out = capture_stdout([&] { got = s14agf_(&z, &ifail); });
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(got, qv_complex(0, 0));
    EXPECT_EQ(lines(out), with_exit(pole2, "S14AGF", 1));
    // Off the axis by any amount the point is accepted.
    for (const qv_complex& near : {qv_complex(-2.0, 1e-10), qv_complex(-3.0, 1e-300)}) {
        ifail = 1;
        EXPECT_TRUE(std::isfinite(s14agf_(&near, &ifail).real()));
        EXPECT_EQ(ifail, 0);
        const int k = 0;
        ifail = 1;
        s14aff_(&near, &k, &ifail);
        EXPECT_EQ(ifail, 0);
    }
}

TEST(SpecialGammaEdges, ExponentialCosineAndSineIntegrals) {
    EXPECT_LE(ulps(ok(s13aaf_, 1.0), 0.21938393439552029), 1u);
    EXPECT_LE(ulps(ok(s13aaf_, 3.0), 0.013048381094197039), 1u);
    EXPECT_LT(std::fabs(ok(s13aaf_, -0.3725074107813666)), 1e-16);
    EXPECT_EQ(ok(s13aaf_, -1e-20), -std::log(1e-20) - kEuler);
    EXPECT_GT(ok(s13aaf_, 708.3), 0.0);
    EXPECT_EQ(ok(s13aaf_, 708.31), 0.0);
    EXPECT_TRUE(std::isfinite(ok(s13aaf_, -708.3)));
    // Ci(1) is P(t) alone (ln 1 = 0): its terms reach 4.6, so a few units of
    // 2.5 in the last place.
    EXPECT_NEAR(ok(s13acf_, 1.0), 0.33740392290096813, 1e-15);
    EXPECT_EQ(ok(s13acf_, 1e16), 0.0);
    EXPECT_EQ(ok(s13adf_, 0.0), 0.0);
    EXPECT_LE(ulps(ok(s13adf_, 1.0), 0.94608307036718301), 2u);
    EXPECT_EQ(ok(s13adf_, 1e17), 0.5 * kPi);
    EXPECT_EQ(ok(s13adf_, -1e17), -0.5 * kPi);
    for (double x : {0.3, 5.0, 16.0, 17.5, 1e3, 1e10})
        EXPECT_EQ(ok(s13adf_, -x), -ok(s13adf_, x)) << x;
}

// The logarithm of 1 + d with d close to -1 kept the absolute error of d:
// for -1e-8 < x < 0 E1 lost most of its digits. ln(-x/x0) keeps them.
TEST(SpecialGammaEdges, ExponentialIntegralOfSmallNegativeArgument) {
    struct Ref {
        double x, want;
    };
    for (const Ref& r : {Ref{-1e-8, 17.843465069050833}, Ref{-1e-12, 27.053805451026015},
                         Ref{-3e-5, 9.837067511175585}})
        EXPECT_LE(ulps(ok(s13aaf_, r.x), r.want), 2u) << r.x;
}

TEST(SpecialGammaEdges, PsiAndPolygamma) {
    // s - ln(9/1) at x = 1 cancels by a factor 5.
    EXPECT_LE(ulps(ok(s14acf_, 1.0), -kEuler), 6u);
    // Below 2^-53: psi(x) - ln x = -(1/x + ln x) from the kernel's first form.
    EXPECT_EQ(ok(s14acf_, 1e-17), -(1.0 / 1e-17 + std::log(1e-17)));
    double ans[3];
    const double one = 1.0;
    const int n = 1, m = 3;
    int ifail = 1;
    s14adf_(&one, &n, &m, ans, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_LE(ulps(ans[0], kPi * kPi / 6), 2u);
    EXPECT_LE(ulps(ans[1], 1.2020569031595942), 2u);
    EXPECT_LE(ulps(ans[2], std::pow(kPi, 4) / 90), 2u);
    const double half = -0.5;
    const int k0 = 0;
    ifail = 1;
    // psi(0.5) + 2 cancels by a factor 54 (the value's condition number is 115).
    EXPECT_NEAR(s14aef_(&half, &k0, &ifail), 0.03648997397857652, 1e-14 * 0.0365 * 116);
    // -infinity is the limit of the poles; the shift would never end.
    const double minf = -HUGE_VAL;
    ifail = 1;
    EXPECT_EQ(s14aef_(&minf, &k0, &ifail), 0.0);
    EXPECT_EQ(ifail, 1);
    // For real z the complex polygamma agrees with the real one.
    for (double x : {0.5, 2.25, -0.5, -3.7, 20.0})
        for (int k = 0; k <= 4; ++k) {
            const qv_complex z(x, 0.0);
            ifail = 1;
            const qv_complex c = s14aff_(&z, &k, &ifail);
            ifail = 1;
            const double r = s14aef_(&x, &k, &ifail);
            // Two formulas, both with the cancellation of the recurrence.
            EXPECT_NEAR(c.real(), r, 1e-12 * std::fabs(r)) << x << " k " << k;
            EXPECT_EQ(c.imag(), 0.0) << x << " k " << k;
        }
    const qv_complex h(0.5, 0.0);
    const int k1 = 1;
    ifail = 1;
    EXPECT_LE(ulps(s14aff_(&h, &k1, &ifail).real(), 4.934802200544679), 4u);
    const qv_complex z1(1.0, 0.0);
    ifail = 1;
    const qv_complex psi1 = s14aff_(&z1, &k0, &ifail);
    EXPECT_LE(ulps(psi1.real(), -kEuler), 4u);
    EXPECT_EQ(psi1.imag(), 0.0);
}

// Far from the real axis on the left, cot^2(pi w) + 1 cancelled to rounding
// error: the higher orders came out with a relative error near 1e-9 at
// Im z = 300 and worse beyond.
TEST(SpecialGammaEdges, ComplexPolygammaReflectionFarFromTheAxis) {
    const qv_complex z(-52.5, 300.25);
    const qv_complex want[] = {{-0.0005701449150679688, -0.003229918940145476},
                               {1.0107318518509347e-05, -3.6830499239464035e-06},
                               {3.5317274925832236e-08, 6.109197589566064e-08},
                               {-5.315594278183388e-10, 4.4671126203926783e-10}};
    for (int k = 1; k <= 4; ++k) {
        int ifail = 1;
        const qv_complex got = s14aff_(&z, &k, &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_LT(std::abs(got - want[k - 1]) / std::abs(want[k - 1]), 1e-14) << "k = " << k;
    }
}

TEST(SpecialGammaEdges, ComplexLogGamma) {
    auto lg = [](double x, double y) {
        const qv_complex z(x, y);
        int ifail = 1;
        const qv_complex v = s14agf_(&z, &ifail);
        EXPECT_EQ(ifail, 0);
        return v;
    };
    EXPECT_LT(std::abs(lg(1, 0)), 1e-15);
    EXPECT_LT(std::abs(lg(2, 0)), 1e-15);
    // ln Gamma(7.5) less ln(0.5 * 1.5 * ... * 6.5) cancels by a factor 13.
    EXPECT_NEAR(lg(0.5, 0).real(), 0.5723649429247001, 4e-15);
    EXPECT_EQ(lg(0.5, 0).imag(), 0.0);
    for (const qv_complex& z : {qv_complex(-2.5, 1.0), qv_complex(3.2, 0.7), qv_complex(-0.3, 40.0)}) {
        const qv_complex a = lg(z.real(), z.imag()), b = lg(z.real(), -z.imag());
        EXPECT_EQ(a.real(), b.real());
        EXPECT_EQ(a.imag(), -b.imag());
    }
    // Along Im z = 0.5 the imaginary part runs on continuously as Re z falls
    // through the negative values, not folded into (-pi, pi].
    double prev = lg(6.0, 0.5).imag();
    for (double x = 5.99; x > -30.0; x -= 0.01) {
        const double im = lg(x, 0.5).imag();
        EXPECT_LT(std::fabs(im - prev), 0.1) << "at " << x;
        prev = im;
    }
    EXPECT_LT(prev, -60.0);
    // The shift product is kept in range for a large imaginary part.
    const qv_complex far = lg(0.5, 1e60);
    EXPECT_LE(ulps(far.real(), -1.5707963267948965e+60), 4u);
    EXPECT_LE(ulps(far.imag(), 1.3715510557964273e+62), 4u);
}

TEST(SpecialGammaEdges, ScaledLogGamma) {
    EXPECT_EQ(ok(s14ahf_, 1.0), 1.0);
    EXPECT_LE(ulps(ok(s14ahf_, 15.0), 2.2785183673077407), 4u);
    EXPECT_LE(std::fabs(ok(s14ahf_, 15.0) - ok(s14ahf_, std::nextafter(15.0, 0.0))), 1e-14);
    const double big = 1e200;
    EXPECT_EQ(ok(s14ahf_, big), 0.5 * std::log(big) + 0.9189385332046727 + (1.0 / 12.0) / big);
}

TEST(SpecialGammaEdges, LogBetaHelpers) {
    const double one = 1, half = 0.5, zero = 0, ten = 10, three = 3, b2000 = 2000, five = 5;
    EXPECT_EQ(s14cbzn_(&one, &one), 0.0);
    EXPECT_LE(ulps(s14cbzn_(&half, &half), std::log(kPi)), 2u);
    EXPECT_LE(ulps(s14cbzn_(&ten, &ten), std::log(131681894400.0 / 121645100408832000.0)), 4u);   // 9!^2/19!
    EXPECT_LE(ulps(s14cbzn_(&three, &b2000), std::log(2.0 / (2000.0 * 2001.0 * 2002.0))), 4u);
    EXPECT_LE(ulps(s14cbzn_(&three, &five), std::log(2.0 * 24.0 / 5040.0)), 4u);
    EXPECT_EQ(s14cbvn_(&zero), 0.0);
    EXPECT_EQ(s14cbvn_(&one), 0.0);
}

TEST(SpecialGammaEdges, IncompleteBetaRatio) {
    struct Case {
        double a, b, x;
        int ierr;
        double w, w1;
    };
    const Case exact[] = {
        {2.0, 3.0, 0.0, 0, 0.0, 1.0}, {2.0, 3.0, 1.0, 0, 1.0, 0.0}, {0.0, 3.0, 0.4, 0, 1.0, 0.0},
        {2.0, 0.0, 0.4, 0, 0.0, 1.0}, {0.0, 3.0, 0.0, 4, 0.0, 0.0}, {2.0, 0.0, 1.0, 5, 0.0, 0.0},
        {1e-20, 1e-20, 0.3, 0, 0.5, 0.5},
    };
    for (const Case& c : exact) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b) + " " + std::to_string(c.x));
        double w = -1, w1 = -1;
        char eb[200];
        int ierr = -1;
        s14cczn_(&c.a, &c.b, &c.x, &w, &w1, eb, &ierr, 200);
        EXPECT_EQ(ierr, c.ierr);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(w1, c.w1);
        if (c.ierr) {
            EXPECT_EQ(std::string(eb, 18), c.ierr == 4 ? "     4 99995     0" : "     5 99994     0");
        }
    }
    auto ibeta = [](double a, double b, double x) {
        double w, w1;
        char eb[200];
        int ierr = -1;
        s14cczn_(&a, &b, &x, &w, &w1, eb, &ierr, 200);
        EXPECT_EQ(ierr, 0);
        return std::pair{w, w1};
    };
    EXPECT_LE(ulps(ibeta(1, 1, 0.3).first, 0.3), 2u);
    // Roles exchanged (lambda < 0) and exchanged back: I = 1 - 0.1^3 (1 + 3*0.9).
    const auto [w, w1] = ibeta(2, 3, 0.9);
    EXPECT_LE(ulps(w1, 0.0037), 4u);
    EXPECT_EQ(w, (0.5 - w1) + 0.5);
    EXPECT_LE(std::fabs(ibeta(500, 500, 0.5).first - 0.5), 2e-16);
    // Symmetry: I_x(a, b) = 1 - I_(1-x)(b, a).
    for (double x : {0.05, 0.3, 0.7}) {
        const auto p = ibeta(0.5, 20, x), q = ibeta(20, 0.5, 1 - x);
        EXPECT_NEAR(p.first, q.second, 4e-16 * std::fabs(p.first) + 1e-300) << x;
    }
}

TEST(SpecialGammaProtocol, EntriesThatCannotFailAndTraces) {
    for (int in : {0, 1, -1, 7}) {
        int ifail = in;
        const double x = 3.0;
        s13adf_(&x, &ifail);
        EXPECT_EQ(ifail, 0);
    }
    auto names = [](const Lines& ls) {
        Lines got;
        int blocks = 0;
        for (const std::string& l : ls) {
            if (l.find("Arguments on ") != std::string::npos && ++blocks > 2) break;
            if (l.size() > 49 && l[49] == ':' && l[4] != ' ') got.push_back(l.substr(4, l.find(' ', 4) - 4));
        }
        return got;
    };
    auto traced = [](const std::function<void()>& f) {
        qv::testing::TraceOn on;
        return lines(capture_stdout(f));
    };
    const double x = 2.0;
    const int n = 1, m = 2, k = 1;
    double ans[2];
    int ifail = 1;
    EXPECT_EQ(names(traced([&] { s14adf_(&x, &n, &m, ans, &ifail); })),
              (Lines{"X", "N", "M", "X", "N", "M", "ANS(1)", "ANS(2)", "ERRBUF", "IFAIL"}));
    const qv_complex z(0.5, 1.0);
    EXPECT_EQ(names(traced([&] { s14aff_(&z, &k, &ifail); })), (Lines{"Z", "K", "S14AFFT", "Z", "K", "ERRBUF", "IFAIL"}));
    EXPECT_EQ(names(traced([&] { s13adf_(&x, &ifail); })), (Lines{"X", "S13ADFT", "X"}));
}

// Far left the shift into [0, 1) took -x unit steps: hours for x near
// -1e15, and a rounding error growing with the count. The recurrence terms
// are summed in closed form beyond 100 steps; the two forms meet there.
TEST(SpecialGammaEdges, PolygammaFarLeftInClosedForm) {
    for (int k = 0; k <= 6; ++k) {
        for (double x : {-99.75, -100.25, -100.75}) {
            int ifail = 1;
            const double v = s14aef_(&x, &k, &ifail);
            EXPECT_EQ(ifail, 0);
            // psi^(k)(x) - (-1)^k psi^(k)(1 - x) = -pi d^k/dx^k cot(pi x); at
            // these points both forms give the value to rounding.
            const double y = x + 1.0;   // one step fewer: the other form at y
            ifail = 1;
            const double vy = s14aef_(&y, &k, &ifail);
            const double term = std::tgamma(k + 1.0) / std::pow(x, k + 1.0) * (k % 2 == 0 ? 1.0 : -1.0);
            // psi^(k)(x + 1) = psi^(k)(x) + (-1)^k k!/x^(k+1)
            EXPECT_NEAR(vy, v + term, 1e-13 * (std::fabs(vy) + std::fabs(term))) << x << " k " << k;
        }
        const double far = -1e15 + 0.5;
        int ifail = 1;
        EXPECT_TRUE(std::isfinite(s14aef_(&far, &k, &ifail)));
        EXPECT_EQ(ifail, 0);
    }
}

// A NaN shape or point must not keep any series or the continued fraction
// running: every method ends, with a NaN.
TEST(SpecialGammaEdges, IncompleteBetaRatioOfNaNEnds) {
    const double nan = std::nan("");
    const double cases[][3] = {{nan, 2, 0.3}, {2, nan, 0.3}, {2, 3, nan}, {nan, 300, 0.5}, {300, nan, 0.5},
                               {500, 500, nan}, {50, 60, nan}, {nan, 60, 0.5}, {0.5, nan, 0.2}, {nan, 0.5, 0.2},
                               {nan, nan, nan}};
    for (const auto& c : cases) {
        double w = 0, w1 = 0;
        char eb[200];
        int ierr = -1;
        s14cczn_(&c[0], &c[1], &c[2], &w, &w1, eb, &ierr, 200);
        EXPECT_EQ(ierr, 0);
        EXPECT_TRUE(std::isnan(w) || std::isnan(w1) || (w + w1 == 1.0)) << c[0] << " " << c[1] << " " << c[2];
    }
}
