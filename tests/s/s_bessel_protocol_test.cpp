// The Bessel-type functions' protocol: every failure with its value, IFAIL
// and message lines; the edge values at the break points, zero, the limits
// and NaN; the identities between the functions; the vectorised forms
// against the scalar routines; the zeros' checks; a hard failure and a trace
// block.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/s_bessel.h"

using qv::testing::capture_stdout;
using qv::testing::lines;

namespace {

using Lines = std::vector<std::string>;
using Fn = double (*)(const double*, int*);

constexpr double kPi = 3.141592653589793;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

Lines soft(const std::string& name, int ifail) {
    char buf[100];
    std::snprintf(buf, sizeof buf, " ** ABNORMAL EXIT from QEV Library routine %s: IFAIL =%6d", name.c_str(), ifail);
    return {buf, " ** QEV soft failure - control returned"};
}

struct Failing {
    const char* name;
    Fn f;
    double x;
    int ifail;
    double value;
    Lines message;
};

const double kAmp2e16 = std::sqrt(0.6366197723675814 / 2e16);

const std::vector<Failing> kFailures = {
    {"S17AEF", s17aef_, 2e16, 1, kAmp2e16, {" ** On entry, X =   0.20000E+17.", " ** Constraint: abs(X) <=   0.10000E+17."}},
    {"S17AFF", s17aff_, -2e16, 1, kAmp2e16, {" ** On entry, X =  -0.20000E+17.", " ** Constraint: abs(X) <=   0.10000E+17."}},
    {"S17ACF", s17acf_, 2e16, 1, kAmp2e16, {" ** On entry, X =   0.20000E+17.", " ** Constraint: X <=   0.10000E+17."}},
    {"S17ACF", s17acf_, 0.0, 2, 0.0, {" ** On entry, X =   0.00000E+00.", " ** Constraint: X > 0."}},
    {"S17ACF", s17acf_, -1.0, 2, 0.0, {" ** On entry, X =  -0.10000E+01.", " ** Constraint: X > 0."}},
    {"S17ADF", s17adf_, 2e16, 1, kAmp2e16, {" ** On entry, X =   0.20000E+17.", " ** Constraint: X <=   0.10000E+17."}},
    {"S17ADF", s17adf_, 0.0, 2, 0.0, {" ** On entry, X =   0.00000E+00.", " ** Constraint: X > 0."}},
    {"S17ADF", s17adf_, 2.23e-308, 3, -2.8547971855048493e307,
     {" ** X is too close to zero and there is danger of overflow, X =   0.22300-307.",
      " ** Constraint: X >   0.22300-307."}},
    {"S17ADF", s17adf_, 4.9406564584124654e-324, 3, -2.8547971855048493e307,
     {" ** X is too close to zero and there is danger of overflow, X =   0.49407-323.",
      " ** Constraint: X >   0.22300-307."}},
    {"S17AGF", s17agf_, 110.0, 1, 0.0, {" ** On entry, X =   0.11000E+03.", " ** Constraint: X <=   0.10380E+03."}},
    {"S17AGF", s17agf_, -6e10, 2, 0.0, {" ** On entry, X =  -0.60000E+11.", " ** Constraint: X >=  -0.57000E+11."}},
    {"S17AHF", s17ahf_, kInf, 1, 0.0, {" ** On entry, X =      Infinity.", " ** Constraint: X <=   0.10410E+03."}},
    {"S17AJF", s17ajf_, -kInf, 2, 0.0, {" ** On entry, X =     -Infinity.", " ** Constraint: X >=  -0.19000E+10."}},
    {"S17AKF", s17akf_, -2e9, 2, 0.0, {" ** On entry, X =  -0.20000E+10.", " ** Constraint: X >=  -0.19000E+10."}},
    {"S18ACF", s18acf_, 0.0, 1, 0.0, {" ** On entry, X =   0.00000E+00.", " ** Constraint: X > 0."}},
    {"S18CCF", s18ccf_, -2.0, 1, 0.0, {" ** On entry, X =  -0.20000E+01.", " ** Constraint: X > 0."}},
    {"S18ADF", s18adf_, 1e-310, 2, 4.4843049327354256e307,
     {" ** On entry, X =   0.10000-309.", " ** Constraint: X >   0.22300-307."}},
    {"S18CDF", s18cdf_, -1.0, 1, 0.0, {" ** On entry, X =  -0.10000E+01.", " ** Constraint: X > 0."}},
    {"S18AEF", s18aef_, 711.7, 1, 4.5e307, {" ** On entry, X =   0.71170E+03.", " ** Constraint: abs(X) <=   0.71160E+03."}},
    {"S18AFF", s18aff_, -711.7, 1, 4.5e307, {" ** On entry, X =  -0.71170E+03.", " ** Constraint: abs(X) <=   0.71160E+03."}},
    {"S19AAF", s19aaf_, 50.49, 1, 0.0, {" ** On entry, X =   0.50490E+02.", " ** Constraint: abs(X) <=   0.50482E+02."}},
    {"S19ABF", s19abf_, -51.0, 1, 0.0, {" ** On entry, X =  -0.51000E+02.", " ** Constraint: abs(X) <=   0.50482E+02."}},
    {"S19ACF", s19acf_, 0.0, 2, 0.0, {" ** On entry, X =   0.00000E+00.", " ** Constraint: X > 0.0."}},
    {"S19ACF", s19acf_, 998.0, 1, 0.0, {" ** On entry, X =   0.99800E+03.", " ** Constraint: X <=   0.99726E+03."}},
    {"S19ADF", s19adf_, -1.0, 2, 0.0, {" ** On entry, X =  -0.10000E+01.", " ** Constraint: X >= 0."}},
    {"S19ADF", s19adf_, 1000.0, 1, 0.0, {" ** On entry, X =   0.10000E+04.", " ** Constraint: X <=   0.99726E+03."}},
};

double call(Fn f, double x, int want_ifail = 0) {
    int ifail = 1;
    const double v = f(&x, &ifail);
    EXPECT_EQ(ifail, want_ifail) << "x = " << x;
    return v;
}

}  // namespace

TEST(BesselProtocol, FailuresReturnTheirValuesAndMessages) {
    for (const Failing& c : kFailures) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.x));
        int ifail = -1;
        double got = 1;
        const std::string out = capture_stdout([&] { got = c.f(&c.x, &ifail); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_TRUE(same_bits(got, c.value)) << got << " != " << c.value;
        Lines want = c.message;
        for (const std::string& l : soft(c.name, c.ifail)) want.push_back(l);
        EXPECT_EQ(lines(out), want);
    }
}

// Values fixed exactly, at zero, the short forms and the
// limits, each with IFAIL = 0.
TEST(BesselProtocol, ExactValuesAtTheEdges) {
    struct Exact {
        const char* what;
        Fn f;
        double x, want;
    };
    const double y1_above = std::nextafter(2.23e-308, 1.0);
    const double k1_above = std::nextafter(2.23e-308, 1.0);
    const Exact cases[] = {
        {"J0(0)", s17aef_, 0.0, 1.0},
        {"J0 at 3.2e-9", s17aef_, -3.2e-9, 1.0},
        {"J1(0)", s17aff_, 0.0, 0.0},
        {"J1(-0)", s17aff_, -0.0, -0.0},
        {"J1 at -3.2e-9", s17aff_, -3.2e-9, -1.6e-9},
        {"Y0 at 3.2e-9", s17acf_, 3.2e-9, (std::log(3.2e-9 / 2.0) + 0.5772156649015329) * 0.6366197723675814},
        {"Y1 at 7.9e-10", s17adf_, 7.9e-10, -0.6366197723675814 / 7.9e-10},
        {"Y1 just above 2.23e-308", s17adf_, y1_above, -0.6366197723675814 / y1_above},
        {"Ai(+0)", s17agf_, 0.0, 0.3550280538878172},
        {"Ai(-0)", s17agf_, -0.0, 0.3550280538878172},
        {"Ai(2^-53)", s17agf_, 0x1p-53, 0.3550280538878172},
        {"Bi(-2^-53)", s17ahf_, -0x1p-53, 0.6149266274460007},
        {"Ai'(0)", s17ajf_, 0.0, -0.2588194037928068},
        {"Bi'(0)", s17akf_, 0.0, 0.4482883573538264},
        {"K0 at 705.1 underflows without failure", s18acf_, 705.1, 0.0},
        {"K1 at 1e300 underflows without failure", s18adf_, 1e300, 0.0},
        {"K0 at 3.2e-9: the logarithmic form", s18acf_, 3.2e-9, -(std::log(0.5 * 3.2e-9) + 0.5772156649015329)},
        {"scaled K0 at 1e-18: no factor e^x", s18ccf_, 1e-18, -(std::log(0.5 * 1e-18) + 0.5772156649015329)},
        {"scaled K0 beyond 1e19", s18ccf_, 4e20, 1.0 / (0.7978845608028654 * std::sqrt(4e20))},
        {"K1 just above 2.23e-308", s18adf_, k1_above, 1.0 / k1_above},
        {"scaled K1 at 7.9e-10: 1/x + 1, not the plain 1/x", s18cdf_, 7.9e-10, 1.0 / 7.9e-10 + 1.0},
        {"I0 at 3.2e-9", s18aef_, -3.2e-9, 1.0},
        {"I1(-0)", s18aff_, -0.0, -0.0},
        {"I1 at 3.2e-9", s18aff_, 3.2e-9, 1.6e-9},
        {"scaled I0 at 1e-17", s18cef_, 1e-17, 1.0},
        {"scaled I1 at -1e-18", s18cff_, -1e-18, -5e-19},
        {"ber(0)", s19aaf_, 0.0, 1.0},
        {"bei(0)", s19abf_, 0.0, 0.0},
        {"bei at 2.99e-154", s19abf_, 2.99e-154, 0.0},
        {"bei at -0.000596: x^2/4", s19abf_, -0.000596, (0.000596 * 0.000596) * 0.25},
        {"kei(0)", s19adf_, 0.0, -0.7853981633974483},
        {"kei at 1e-160", s19adf_, 1e-160, -0.7853981633974483},
    };
    for (const Exact& c : cases) {
        SCOPED_TRACE(c.what);
        const double got = call(c.f, c.x);
        EXPECT_TRUE(same_bits(got, c.want)) << got << " != " << c.want;
    }
}

// Both sides of every break point evaluate (IFAIL 0) and agree to rounding;
// the limits themselves are evaluated, the next doubles fail.
TEST(BesselProtocol, BreakPointsAndLimits) {
    struct Side {
        const char* what;
        Fn f;
        double x;
        double rel;   // allowed relative change across the break
    };
    const Side breaks[] = {
        {"J0 at 8", s17aef_, 8.0, 4e-15},    {"J1 at 8", s17aff_, 8.0, 4e-15},   {"Y0 at 8", s17acf_, 8.0, 4e-15},
        {"Y1 at 8", s17adf_, 8.0, 4e-15},    {"Ai at 4.5", s17agf_, 4.5, 4e-15}, {"Ai at 9", s17agf_, 9.0, 1e-14},
        {"Bi at -5", s17ahf_, -5.0, 4e-14},  {"Ai' at -5", s17ajf_, -5.0, 1e-14}, {"Bi' at 9", s17akf_, 9.0, 1e-14},
        {"K0 at 1", s18acf_, 1.0, 4e-15},    {"K0 at 2", s18acf_, 2.0, 4e-15},   {"K1 at 4", s18adf_, 4.0, 4e-15},
        {"I0 at 4", s18aef_, 4.0, 4e-15},    {"I1 at 12", s18aff_, 12.0, 4e-15}, {"ber at 5", s19aaf_, 5.0, 1e-14},
        {"bei at 5", s19abf_, 5.0, 1e-14},   {"ker at 1", s19acf_, 1.0, 4e-15},  {"kei at 3", s19adf_, 3.0, 4e-15},
    };
    for (const Side& b : breaks) {
        SCOPED_TRACE(b.what);
        const double lo = call(b.f, b.x), hi = call(b.f, std::nextafter(b.x, kInf));
        EXPECT_LE(std::fabs(hi - lo), b.rel * std::fabs(lo)) << lo << " vs " << hi;
    }
    struct Limit {
        const char* what;
        Fn f;
        double x, toward;
        int beyond;     // IFAIL past the limit
        double approx;  // the value at the limit, to 4 digits
    };
    const Limit limits[] = {
        {"J0 at 1e16", s17aef_, 1e16, kInf, 1, 0},
        {"Ai at 103.8", s17agf_, 103.8, kInf, 1, 5.7234e-308},
        {"Bi at 104.1", s17ahf_, 104.1, kInf, 1, 5.8092e306},
        {"Ai' at 104.1", s17ajf_, 104.1, kInf, 1, -2.7403e-308},
        {"Bi' at 104.1", s17akf_, 104.1, kInf, 1, 5.9257e307},
        {"Ai at -5.7e10", s17agf_, -5.7e10, -kInf, 2, 0},
        {"Bi' at -1.9e9", s17akf_, -1.9e9, -kInf, 2, 0},
        {"I0 at 711.6", s18aef_, 711.6, kInf, 1, 1.6550905557848514e307},
        {"I1 at -711.6", s18aff_, -711.6, -kInf, 1, -1.6539272106171124e307},
        {"ber at 50.4818", s19aaf_, 50.4818, kInf, 1, 0},
        {"ker at 997.26", s19acf_, 997.26, kInf, 1, 0},
    };
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.what);
        const double v = call(l.f, l.x);
        if (l.approx != 0) EXPECT_NEAR(v / l.approx, 1.0, 1e-4);
        EXPECT_TRUE(std::isfinite(v));
        call(l.f, std::nextafter(l.x, l.toward), l.beyond);
    }
    // K0 just below 705.1 from the asymptotic form.
    EXPECT_NEAR(call(s18acf_, 705.09) / 2.865262906532377e-308, 1.0, 1e-13);
    // Scaled I0 at 1e300: sqrt(1/(2 pi a)), no underflow.
    EXPECT_NEAR(call(s18cef_, 1e300) / 3.989422804014327e-151, 1.0, 1e-15);
}

// NaN arguments: NaN with IFAIL 0 and no message from every function. A NaN
// falls through every test of the plain K0, K1, I0 and I1, whose last
// branch returns 0 as a valid value; they return NaN like the scaled and
// the Airy engines.
TEST(BesselProtocol, NaNGivesNaNWithoutFailure) {
    const Fn all[] = {s17aef_, s17aff_, s17acf_, s17adf_, s17agf_, s17ahf_, s17ajf_, s17akf_, s18acf_, s18adf_,
                      s18ccf_, s18cdf_, s18aef_, s18aff_, s18cef_, s18cff_, s19aaf_, s19abf_, s19acf_, s19adf_};
    for (Fn f : all) {
        int ifail = -1;
        double got = 0;
        const std::string out = capture_stdout([&] { got = f(&kNaN, &ifail); });
        EXPECT_TRUE(std::isnan(got));
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(out, "");
    }
}

TEST(BesselProtocol, SymmetryAndScaledForms) {
    for (double x : {1e-5, 0.3, 3.0, 7.99, 8.5, 40.0, 1e5, 1e15, 1e16}) {
        EXPECT_TRUE(same_bits(call(s17aef_, -x), call(s17aef_, x)));
        EXPECT_TRUE(same_bits(call(s17aff_, -x), -call(s17aff_, x)));
    }
    // Beyond 1e16 both signs give the same positive amplitude.
    EXPECT_TRUE(same_bits(call(s17aff_, -2e16, 1), call(s17aff_, 2e16, 1)));
    EXPECT_GT(call(s17aff_, -2e16, 1), 0.0);
    for (double x : {1e-5, 0.3, 3.99, 4.0, 11.0, 50.0, 700.0}) {
        EXPECT_TRUE(same_bits(call(s18aef_, -x), call(s18aef_, x)));
        EXPECT_TRUE(same_bits(call(s18aff_, -x), -call(s18aff_, x)));
        EXPECT_TRUE(same_bits(call(s18cff_, -x), -call(s18cff_, x)));
        EXPECT_TRUE(same_bits(call(s19aaf_, -x / 14), call(s19aaf_, x / 14)));
    }
    // scaled = plain x factor, to rounding (the factor's own rounding and the
    // different paths of the two engines).
    for (double x : {0.01, 0.5, 1.0, 1.7, 3.0, 6.0, 30.0, 300.0}) {
        EXPECT_NEAR(call(s18ccf_, x) / (std::exp(x) * call(s18acf_, x)), 1.0, 1e-15 * (4 + x));
        EXPECT_NEAR(call(s18cdf_, x) / (std::exp(x) * call(s18adf_, x)), 1.0, 1e-15 * (4 + x));
        EXPECT_NEAR(call(s18cef_, -x) / (std::exp(-x) * call(s18aef_, -x)), 1.0, 1e-15 * (4 + x));
        EXPECT_NEAR(call(s18cff_, -x) / (std::exp(-x) * call(s18aff_, -x)), 1.0, 1e-15 * (4 + x));
    }
}

// The Wronskians.
TEST(BesselProtocol, Identities) {
    const double eps = 0x1p-52;
    for (double x = 0.05; x < 60; x *= 1.13) {
        const double j0 = call(s17aef_, x), j1 = call(s17aff_, x), y0 = call(s17acf_, x), y1 = call(s17adf_, x);
        const double w = j1 * y0 - j0 * y1, want = 2 / (kPi * x);
        EXPECT_LE(std::fabs(w - want), 8 * eps * (std::fabs(j1 * y0) + std::fabs(j0 * y1))) << "J/Y at " << x;
        const double i0 = call(s18aef_, x), i1 = call(s18aff_, x), k0 = call(s18acf_, x), k1 = call(s18adf_, x);
        EXPECT_NEAR((i0 * k1 + i1 * k0) * x, 1.0, (16 + 2 * x) * eps) << "I/K at " << x;
    }
    for (double x = -30; x < 12; x += 0.37) {
        const double ai = call(s17agf_, x), bi = call(s17ahf_, x), aip = call(s17ajf_, x), bip = call(s17akf_, x);
        const double w = ai * bip - aip * bi;
        EXPECT_LE(std::fabs(w - 1 / kPi), 30 * eps * (std::fabs(ai * bip) + std::fabs(aip * bi))) << "Airy at " << x;
    }
}

// The vectorised forms: mixed valid and invalid arrays against the scalar
// routines, bit for bit; N = 0; N = -1.
TEST(BesselProtocol, VectorisedFormsMatchTheScalarRoutines) {
    using Vec = void (*)(const int*, const double*, double*, int*, int*);
    struct Member {
        const char* name;
        Vec v;
        Fn f;
        bool clears;   // F and IVALID zeroed first when N > 0
    };
    const Member members[] = {
        {"S17AQF", s17aqf_, s17acf_, false}, {"S17ARF", s17arf_, s17adf_, false}, {"S17ASF", s17asf_, s17aef_, false},
        {"S17ATF", s17atf_, s17aff_, false}, {"S17AUF", s17auf_, s17agf_, false}, {"S17AVF", s17avf_, s17ahf_, false},
        {"S17AWF", s17awf_, s17ajf_, false}, {"S17AXF", s17axf_, s17akf_, false}, {"S18AQF", s18aqf_, s18acf_, true},
        {"S18ARF", s18arf_, s18adf_, true},  {"S18ASF", s18asf_, s18aef_, true},  {"S18ATF", s18atf_, s18aff_, true},
        {"S18CQF", s18cqf_, s18ccf_, true},  {"S18CRF", s18crf_, s18cdf_, true},  {"S19ANF", s19anf_, s19aaf_, true},
        {"S19APF", s19apf_, s19abf_, true},  {"S19AQF", s19aqf_, s19acf_, true},  {"S19ARF", s19arf_, s19adf_, true},
    };
    const std::vector<double> x = {1.0, 0.0, -1.0, 2e16, 1e-309, 5e-10, 110.0, -2e9, 711.7, 51.0, 1000.0, 3.5, kNaN};
    const int n = static_cast<int>(x.size());
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        std::vector<double> f(n, -7.0);
        std::vector<int> iv(n, -7);
        int ifail = 1;
        m.v(&n, x.data(), f.data(), iv.data(), &ifail);
        bool any = false;
        for (int i = 0; i < n; ++i) {
            int e = -1;
            const double want = m.f(&x[i], &e);
            EXPECT_TRUE(same_bits(f[i], want)) << "element " << i;
            EXPECT_EQ(iv[i], e) << "element " << i;
            any = any || e != 0;
        }
        EXPECT_EQ(ifail, any ? 1 : 0);

        // N = 0 computes nothing; N = -1 fails with 2 and leaves F, IVALID.
        const int zero = 0, minus = -1;
        ifail = 1;
        f.assign(n, -7.0);
        iv.assign(n, -7);
        m.v(&zero, x.data(), f.data(), iv.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(f[0], -7.0);
        ifail = -1;
        const std::string out = capture_stdout([&] { m.v(&minus, x.data(), f.data(), iv.data(), &ifail); });
        EXPECT_EQ(ifail, 2);
        EXPECT_EQ(f[0], -7.0);
        EXPECT_EQ(iv[0], -7);
        Lines want = {" ** On entry, N =               -1.", " ** Constraint: N >= 0."};
        for (const std::string& l : soft(m.name, 2)) want.push_back(l);
        EXPECT_EQ(lines(out), want);
    }
    // The message of invalid elements.
    const std::vector<double> kx = {1, 0, -1, 1000};
    std::vector<double> f(4);
    std::vector<int> iv(4);
    int ifail = -1;
    const int four = 4;
    const std::string out = capture_stdout([&] { s19aqf_(&four, kx.data(), f.data(), iv.data(), &ifail); });
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(iv, (std::vector<int>{0, 2, 2, 1}));
    EXPECT_EQ(f[0], call(s19acf_, 1.0));
    EXPECT_EQ(f[1], 0.0);
    Lines want = {" ** On entry, at least one value of X was invalid.", " ** Check IVALID for more information."};
    for (const std::string& l : soft("S19AQF", 1)) want.push_back(l);
    EXPECT_EQ(lines(out), want);
}

TEST(BesselProtocol, ScaledVectorisedFormsCannotFailButOnN) {
    using Vec = void (*)(const int*, const double*, double*, int*);
    const std::pair<Vec, Fn> members[] = {{s18csf_, s18cef_}, {s18ctf_, s18cff_}};
    const std::vector<double> x = {0.0, -1e300, 1e300, -3.0, 711.7, kNaN};
    const int n = static_cast<int>(x.size()), minus = -1;
    for (auto [v, f] : members) {
        std::vector<double> got(n, -7.0);
        int ifail = 1;
        v(&n, x.data(), got.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(got[i], call(f, x[i])));
        got.assign(n, -7.0);
        ifail = -1;
        const std::string out = capture_stdout([&] { v(&minus, x.data(), got.data(), &ifail); });
        EXPECT_EQ(ifail, 1);
        EXPECT_EQ(got[0], -7.0);
        Lines want = {" ** On entry, N =               -1.", " ** Constraint: N >= 0."};
        for (const std::string& l : soft(v == s18csf_ ? "S18CSF" : "S18CTF", 1)) want.push_back(l);
        EXPECT_EQ(lines(out), want);
    }
    // The scaled I0 and I1 entries always leave IFAIL = 0.
    int ifail = 1;
    s18cef_(&kNaN, &ifail);
    EXPECT_EQ(ifail, 0);
    ifail = -1;
    s18cff_(&x[2], &ifail);
    EXPECT_EQ(ifail, 0);
}

TEST(BesselProtocol, ZerosChecksInOrder) {
    struct Bad {
        double a;
        int n, mode;
        double rel;
        Lines message;
    };
    const double above = std::nextafter(100000.0, kInf);
    const Bad cases[] = {
        {-1.0, 0, 0, 0.0, {" ** On entry, A =  -0.10000E+01.", " ** Constraint: A >= 0.0."}},
        {above, 0, 0, 0.0, {" ** On entry, A =   0.10000E+06.", " ** Constraint: A <= 100000.0."}},
        {kNaN, 1, 1, 1e-10, {" ** On entry, A =           NaN.", " ** Constraint: A <= 100000.0."}},
        {1.0, 0, 0, 0.0, {" ** On entry, N =                0.", " ** Constraint: N >= 1."}},
        {1.0, 1, 0, 0.0, {" ** On entry, MODE =                0.", " ** Constraint: MODE >= 1."}},
        {1.0, 1, 5, 0.0, {" ** On entry, MODE =                5.", " ** Constraint: MODE <= 4."}},
        {1.0, 1, 1, 0.0, {" ** On entry, REL =   0.00000E+00.", " ** Constraint: REL > 0.0."}},
        {1.0, 1, 1, kNaN, {" ** On entry, REL =           NaN.", " ** Constraint: REL > 0.0."}},
    };
    for (const Bad& c : cases) {
        double x[1] = {-7.0};
        int ifail = -1;
        const std::string out = capture_stdout([&] { s17alf_(&c.a, &c.n, &c.mode, &c.rel, x, &ifail); });
        EXPECT_EQ(ifail, 1);
        EXPECT_EQ(x[0], -7.0);
        Lines want = c.message;
        for (const std::string& l : soft("S17ALF", 1)) want.push_back(l);
        EXPECT_EQ(lines(out), want);
    }
    // The largest order is accepted.
    const double a = 100000.0, rel = 1e-12;
    const int n = 1, mode = 1;
    double x[1];
    int ifail = 1;
    s17alf_(&a, &n, &mode, &rel, x, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_GT(x[0], 100000.0);
}

static void vector_hard() {
    dup2(2, 1);
    const int n = 2;
    const double x[2] = {1.0, -1.0};
    double f[2];
    int iv[2], ifail = 0;
    s17aqf_(&n, x, f, iv, &ifail);
}

TEST(BesselProtocol, HardFailureStops) {
    auto call_hard = [](Fn f, double x) {
        dup2(2, 1);
        int ifail = 0;
        f(&x, &ifail);
    };
    EXPECT_EXIT(call_hard(s17acf_, 2e16), ::testing::ExitedWithCode(0),
                "Constraint: X <=   0\\.10000E\\+17\\.\n"
                " \\*\\* ABNORMAL EXIT from QEV Library routine S17ACF: IFAIL =     1\n"
                " \\*\\* QEV hard failure - execution terminated");
    EXPECT_EXIT(vector_hard(), ::testing::ExitedWithCode(0),
                "Check IVALID for more information\\.\n"
                " \\*\\* ABNORMAL EXIT from QEV Library routine S17AQF: IFAIL =     1\n"
        " \\*\\* QEV hard failure - execution terminated");
}

// One function routine's trace block: the value first under the tag, then
// the arguments; and a vectorised routine's arrays.
TEST(BesselProtocol, TraceBlocks) {
    auto traced = [](const std::function<void()>& f) {
        qv::testing::TraceOn on;
        return lines(capture_stdout(f));
    };
    auto names = [](const Lines& ls) {
        Lines got;
        int blocks = 0;
        for (const std::string& l : ls) {
            if (l.find("Arguments on ") != std::string::npos && ++blocks > 2) break;
            if (l.size() > 49 && l[49] == ':' && l[4] != ' ') got.push_back(l.substr(4, l.find(' ', 4) - 4));
        }
        return got;
    };
    const double x = 2.5;
    int ifail = 0;
    double v = 0;
    Lines ls = traced([&] { v = s17aef_(&x, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"X", "S17AEFT", "X", "ERRBUF", "IFAIL"}));
    // The whole of one block pair, J0(2.5): the value first under the tag.
    const Lines golden = {
        " ",
        "    ---------------------------------------------------------------------------",
        "    S17AEFT",
        "    Arguments on entry:",
        "    ---------------------------------------------------------------------------",
        "    X                                            :     2.500000000000000E+00",
        "       Address                                   :    \"Argument addresses not available\"",
        "    ---------------------------------------------------------------------------",
        " ",
        " ",
        "    ---------------------------------------------------------------------------",
        "    S17AEFT",
        "    Arguments on exit:",
        "    ---------------------------------------------------------------------------",
        "    S17AEFT                                      :    -4.838377646819816E-02",
        "    X                                            :     2.500000000000000E+00",
        "       Address                                   :    \"Argument addresses not available\"",
        "    ERRBUF                                       :    \"*\"",
        "       Address                                   :    \"Argument addresses not available\"",
        "    IFAIL                                        :                       0",
        "       Address                                   :    \"Argument addresses not available\"",
        "    ---------------------------------------------------------------------------",
        " "};
    EXPECT_EQ(ls, golden);
    EXPECT_NEAR(v, -0.048383776468197996, 3e-16);

    ls = traced([&] { v = s18cef_(&x, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"X", "S18CEFT", "X"}));

    const int n = 2;
    const double xs[2] = {1.0, 2.0};
    double f[2];
    int iv[2];
    ls = traced([&] { s18aqf_(&n, xs, f, iv, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"N", "X(1)", "X(2)", "N", "X(1)", "X(2)", "F(1)", "F(2)", "IVALID(1)", "IVALID(2)",
                                "ERRBUF", "IFAIL"}));
    const double a = 0.0, rel = 1e-10;
    const int mode = 1;
    double z[2];
    ls = traced([&] { s17alf_(&a, &n, &mode, &rel, z, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"A", "N", "MODE", "REL", "A", "N", "MODE", "REL", "X(1)", "X(2)", "ERRBUF", "IFAIL"}));
}
