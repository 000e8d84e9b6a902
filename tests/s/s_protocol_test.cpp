// The special functions' call protocol: every failure exit with its value,
// IFAIL and message lines; the engines' records; the IFAIL modes; entries
// that cannot fail; trace blocks; a hard failure.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/frame.h"
#include "qorvex/s.h"

using qv::testing::capture_stdout;
using qv::testing::lines;

namespace {

using Lines = std::vector<std::string>;

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

Lines soft(const std::string& name, int ifail) {
    char buf[100];
    std::snprintf(buf, sizeof buf, " ** ABNORMAL EXIT from QEV Library routine %s: IFAIL =%6d", name.c_str(), ifail);
    return {buf, " ** QEV soft failure - control returned"};
}

struct RealFailure {
    const char* name;
    double (*f)(const double*, int*);
    double x;
    int ifail;
    double value;
    Lines message;
};

const double kSinh708 = 1.5116915721380276e+307;

const std::vector<RealFailure> kRealFailures = {
    {"S01BAF", s01baf_, -1.0, 1, 0.0, {" ** On entry, X =  -0.10000E+01.", " ** Constraint: X > -1.0."}},
    {"S01BAF", s01baf_, -1.5, 1, 0.0, {" ** On entry, X =  -0.15000E+01.", " ** Constraint: X > -1.0."}},
    {"S07AAF", s07aaf_, 2e13, 1, 0.0,
     {" ** The routine has been called with an argument that is too large;",
      " ** the default result returned is zero."}},
    {"S07AAF", s07aaf_, 1.5707963267948966, 2, 1.0 / (1e-14 * 1.5707963267948966),
     {" ** The routine has been called with an argument that is too close to",
      " ** an odd multiple of pi/2, at which the function is infinite;",
      " ** the routine has returned a value with the correct sign but a more or less",
      " ** arbitrary but large magnitude."}},
    {"S09AAF", s09aaf_, 1.5, 1, 0.0, {" ** On entry, X =   0.15000E+01.", " ** Constraint: abs(X) <= 1."}},
    {"S09ABF", s09abf_, -1.0000001, 1, 0.0, {" ** On entry, X =  -0.10000E+01.", " ** Constraint: abs(X) <= 1."}},
    {"S10ABF", s10abf_, 708.5, 1, kSinh708,
     {" ** On entry, X =   0.70850E+03.", " ** Constraint: abs(X) <= E_1.",
      " ** The routine has been called with an argument too large in absolute",
      " ** magnitude. There is a danger of overflow. The result returned is the value",
      " ** of sinh(x) at the closest argument for which a valid call could be made."}},
    {"S10ABF", s10abf_, -1e300, 1, -kSinh708,
     {" ** On entry, X =  -0.10000+301.", " ** Constraint: abs(X) <= E_1.",
      " ** The routine has been called with an argument too large in absolute",
      " ** magnitude. There is a danger of overflow. The result returned is the value",
      " ** of sinh(x) at the closest argument for which a valid call could be made."}},
    {"S10ACF", s10acf_, -708.5, 1, kSinh708,
     {" ** On entry, X =  -0.70850E+03.", " ** Constraint: abs(X) <= E_1.",
      " ** The routine has been called with an argument too large in absolute",
      " ** magnitude. There is a danger of overflow. The result returned is the value",
      " ** of cosh(x) at the nearest valid argument."}},
    {"S11AAF", s11aaf_, -1.0, 1, 0.0,
     {" ** On entry, X =  -0.10000E+01.", " ** Constraint: abs(X) < 1.",
      " ** The routine has been called with an argument greater than or equal to",
      " ** 1.0 in magnitude, for which arctanh is not defined."}},
    {"S11ACF", s11acf_, 0.999, 1, 0.0,
     {" ** On entry, X =   0.99900E+00.", " ** Constraint: X >= 1.",
      " ** The routine has been called with an argument less than 1.0, for which",
      " ** arccosh(x) is not defined."}},
    {"S14AAF", s14aaf_, 170.5, 1, 4.3e304, {" ** On entry, X =   0.17050E+03.", " ** Constraint: X <=   0.17000E+03."}},
    {"S14AAF", s14aaf_, -170.5, 2, 0.0, {" ** On entry, X =  -0.17050E+03.", " ** Constraint: X >=  -0.17000E+03."}},
    {"S14AAF", s14aaf_, 1e-309, 3, 4.4843049327354256e307,
     {" ** On entry, X =   0.10000-308.", " ** Constraint: abs(X) >=   0.22300-307."}},
    {"S14AAF", s14aaf_, -1e-309, 3, -4.4843049327354256e307,
     {" ** On entry, X =  -0.10000-308.", " ** Constraint: abs(X) >=   0.22300-307."}},
    {"S14AAF", s14aaf_, 0.0, 3, 4.4843049327354256e307,
     {" ** On entry, X =   0.00000E+00.", " ** Constraint: abs(X) >=   0.22300-307."}},
    {"S14AAF", s14aaf_, -0.0, 3, 4.4843049327354256e307,
     {" ** On entry, X =  -0.00000E+00.", " ** Constraint: abs(X) >=   0.22300-307."}},
    {"S14AAF", s14aaf_, -3.0, 4, 4.3e304,
     {" ** On entry, X =  -0.30000E+01.", " ** Constraint: X must not be a negative integer."}},
    {"S14ABF", s14abf_, 0.0, 1, DBL_MAX, {" ** On entry, X =   0.0000E+00.", " ** Constraint: X > 0.0."}},
    {"S14ABF", s14abf_, -1.5, 1, 0.0, {" ** On entry, X =  -0.1500E+01.", " ** Constraint: X > 0.0."}},
    {"S14ABF", s14abf_, 3e305, 2, DBL_MAX, {" ** On entry, X =   0.3000+306.", " ** Constraint: X <= x_big."}},
    {"S15AGF", s15agf_, -26.7, 3, DBL_MAX,
     {" ** On entry, X =  -0.26700E+02 and the constant x_neg =  -0.26600E+02.", " ** Constraint: X >= x_neg."}},
    {"S15AGF", s15agf_, 5e7, 2, 0.5641895835477563 / 5e7,
     {" ** On entry, abs(X) was in the interval [  0.47400E+08,  0.25300+308) where",
      " ** erfcx(X) is approximately 1/(sqrt(pi)*abs(X)): X =   0.50000E+08."}},
    {"S15AGF", s15agf_, 2.53e307, 1, 0.0,
     {" ** On entry, X =   0.25300+308 and the constant x_hi =   0.25300+308.", " ** Constraint: X < x_hi."}},
};

}  // namespace

TEST(SpecialProtocol, FailureExitsOfTheRealFunctions) {
    for (const RealFailure& c : kRealFailures) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.x));
        int ifail = -1;
        double got = 0;
        const std::string out = capture_stdout([&] { got = c.f(&c.x, &ifail); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_TRUE(same_bits(got, c.value)) << got << " != " << c.value;
        Lines want = c.message;
        for (const std::string& l : soft(c.name, c.ifail)) want.push_back(l);
        EXPECT_EQ(lines(out), want);
    }
}

// The double nearest pi/2 lies 6.1e-17 below it: tan there is +1.6e16, and
// at its negative -1.6e16. Both are too close to the pole; the value returned
// keeps the sign of the tangent.
TEST(SpecialProtocol, TanNearThePoleKeepsTheSign) {
    const double x = -1.5707963267948966;
    int ifail = 1;
    EXPECT_EQ(s07aaf_(&x, &ifail), -1.0 / (1e-14 * 1.5707963267948966));
    EXPECT_EQ(ifail, 2);
    const double x3 = 3 * 1.5707963267948966;     // reduces to a tiny r with odd N
    ifail = 1;
    const double got = s07aaf_(&x3, &ifail);
    EXPECT_EQ(ifail, 2);
    EXPECT_EQ(std::fabs(got), 1.0 / (1e-14 * x3));
    EXPECT_EQ(std::signbit(got), std::signbit(std::tan(x3)));
}

TEST(SpecialProtocol, ComplexExponentialFailures) {
    const double big = 1.0 / x02amfn_();
    struct Case {
        qv_complex z;
        int ifail;
        qv_complex value;     // parts compared exactly when their expected value is +-big or 0
        Lines message;
    };
    const double c709 = std::cos(1.5e8);
    ASSERT_LT(c709, 0.0);
    const std::vector<Case> cases = {
        {{710, 0}, 1, {big, 0},
         {" ** Argument Z causes overflow in real part of result:", " ** Z = (  0.71000E+03,  0.00000E+00)."}},
        {{709, 1}, 2, {std::exp(std::log(std::cos(1.0)) + 709), big},
         {" ** Argument Z causes overflow in imaginary part of result:", " ** Z = (  0.70900E+03,  0.10000E+01)."}},
        {{800, 0.5}, 3, {big, big},
         {" ** Argument Z causes overflow in both real and imaginary parts of result:",
          " ** Z = (  0.80000E+03,  0.50000E+00)."}},
        {{0, 1e8}, 4, {std::cos(1e8), std::sin(1e8)},
         {" ** The imaginary part of argument Z is so large that the result is",
          " ** accurate to less than half precision: Z = (  0.00000E+00,  0.10000E+09)."}},
        {{709, 1.5e8}, 4, {-big, std::copysign(std::exp(std::log(std::fabs(std::sin(1.5e8))) + 709), std::sin(1.5e8))},
         {" ** The imaginary part of argument Z is so large that the result is",
          " ** accurate to less than half precision: Z = (  0.70900E+03,  0.15000E+09)."}},
        {{0, 1e16}, 5, {0, 0},
         {" ** The imaginary part of argument Z is so large that the result has no",
          " ** precision: Z = (  0.00000E+00,  0.10000E+17)."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ifail);
        int ifail = -1;
        qv_complex got;
        const std::string out = capture_stdout([&] { got = s01eaf_(&c.z, &ifail); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(got, c.value);
        Lines want = c.message;
        for (const std::string& l : soft("S01EAF", c.ifail)) want.push_back(l);
        EXPECT_EQ(lines(out), want);
    }
}

TEST(SpecialProtocol, IncompleteGammaFailures) {
    struct Case {
        double a, x;
        int ifail;
        Lines message;
    };
    const std::vector<Case> cases = {
        {0.0, 1.0, 1, {" ** On entry, A =   0.00000E+00.", " ** Constraint: A > 0.0."}},
        {2.0, -1.0, 2, {" ** On entry, X =  -0.10000E+01.", " ** Constraint: X >= 0.0."}},
        {-1.0, -1.0, 1, {" ** On entry, A =  -0.10000E+01.", " ** Constraint: A > 0.0."}},
        // A NaN shape never meets the continued fraction's test.
        {std::nan(""), 2.0, 3, {" ** Algorithm fails to terminate in  600 iterations."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ifail);
        const double tol = 0;
        double p = -1, q = -1;
        int ifail = -1;
        const std::string out = capture_stdout([&] { s14baf_(&c.a, &c.x, &tol, &p, &q, &ifail); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(p, 0.0);
        EXPECT_EQ(q, 0.0);
        Lines want = c.message;
        for (const std::string& l : soft("S14BAF", c.ifail)) want.push_back(l);
        EXPECT_EQ(lines(out), want);
    }
}

// What the engines leave in ERRBUF: error number, code and count 5 wide,
// then the values in the record's own form.
TEST(SpecialProtocol, EngineRecords) {
    auto record = [](const char* eb) { return std::string(eb, strnlen(eb, 200)); };
    auto padded = [](std::string s) {
        s.resize(199, ' ');
        return s;
    };
    char eb[200];
    int ierr = -7;
    double x = -1.5;
    EXPECT_EQ(s01bafn_(&x, eb, &ierr, 200), 0.0);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(record(eb), padded("     1 99999     1  -1.50000E+00"));
    x = 2e13;
    s07aafn_(&x, eb, &ierr, 200);
    EXPECT_EQ(record(eb), padded("     1 99999     1   2.0000E+13"));
    x = 170.5;
    s14aafn_(&x, eb, &ierr, 200);
    EXPECT_EQ(record(eb), padded("     1 99998     2   1.7050E+02   1.7000E+02"));
    x = -2.0;
    double lg = 7, sign = 7;
    s14abzn_(&x, &lg, &sign, eb, &ierr, 200);
    EXPECT_EQ(ierr, 4);
    EXPECT_EQ(lg, 0.0);
    EXPECT_EQ(sign, 1.0);
    EXPECT_EQ(record(eb), padded("     4  1032     1  -2.0000E+00"));
    x = 5e7;
    s15agfn_(&x, eb, &ierr, 200);
    EXPECT_EQ(record(eb), padded("     2  1021     3   0.47400E+08   0.25300+308   0.50000E+08"));
    const double a = std::nan(""), two = 2, tol = 0;
    double p, q;
    s14bafn_(&a, &two, &tol, &p, &q, eb, &ierr, 200);
    EXPECT_EQ(record(eb), padded("     3 99997     1                  600"));
    // Success: the first character is NUL, the last too.
    x = 0.5;
    std::memset(eb, 'x', sizeof eb);
    EXPECT_NE(s14aafn_(&x, eb, &ierr, 200), 0.0);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(eb[0], '\0');
    EXPECT_EQ(eb[199], '\0');
    EXPECT_EQ(eb[1], 'x');
}

TEST(SpecialProtocol, IfailModes) {
    const double x = 170.5;
    int ifail = 1;
    std::string out = capture_stdout([&] { EXPECT_EQ(s14aaf_(&x, &ifail), 4.3e304); });
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(out, "");
    ifail = -13;
    out = capture_stdout([&] { s14aaf_(&x, &ifail); });
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(lines(out), (Lines{" ** On entry, X =   0.17050E+03.", " ** Constraint: X <=   0.17000E+03."}));
    // Success sets 0 and writes nothing, whatever IFAIL held.
    const double ok = 3.0;
    for (int in : {0, 1, -1, -13, 11}) {
        ifail = in;
        out = capture_stdout([&] { EXPECT_EQ(s14aaf_(&ok, &ifail), 2.0); });
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(out, "");
    }
}

TEST(SpecialProtocol, EntriesThatCannotFailSetIfailToZero) {
    double (*const fns[])(const double*, int*) = {s10aaf_, s11abf_, s15abf_, s15acf_, s15adf_, s15aef_};
    const double args[] = {0.0, -1e300, 1e300, std::nan("")};
    for (auto f : fns)
        for (double x : args)
            for (int in : {0, 1, -1, 7}) {
                int ifail = in;
                const std::string out = capture_stdout([&] { f(&x, &ifail); });
                EXPECT_EQ(ifail, 0);
                EXPECT_EQ(out, "");
            }
}

TEST(SpecialProtocol, HardFailureStops) {
    auto call = [](double (*f)(const double*, int*), double x) {
        dup2(2, 1);   // unit 6 into the checked stream
        int ifail = 0;
        f(&x, &ifail);
    };
    EXPECT_EXIT(call(s01baf_, -2.0), ::testing::ExitedWithCode(0),
                "Constraint: X > -1\\.0\\.\n"
                " \\*\\* ABNORMAL EXIT from QEV Library routine S01BAF: IFAIL =     1\n"
                " \\*\\* QEV hard failure - execution terminated");
    // A warning stops too when IFAIL is 0.
    EXPECT_EXIT(call(s15agf_, 5e7), ::testing::ExitedWithCode(0),
                "X =   0\\.50000E\\+08\\.\n"
                " \\*\\* ABNORMAL EXIT from QEV Library routine S15AGF: IFAIL =     2\n"
                " \\*\\* QEV hard failure - execution terminated");
}

TEST(SpecialProtocol, TraceBlocks) {
    auto traced = [](const std::function<void()>& f) {
        qv::testing::TraceOn on;
        return lines(capture_stdout(f));
    };
    // The names logged in the routine's two blocks (the error exit may trace
    // blocks of its own after them).
    auto names = [](const Lines& ls) {
        Lines got;
        int blocks = 0;
        for (const std::string& l : ls) {
            if (l.find("Arguments on ") != std::string::npos && ++blocks > 2) break;
            if (l.size() > 49 && l[49] == ':' && l[4] != ' ') got.push_back(l.substr(4, l.find(' ', 4) - 4));
        }
        return got;
    };
    double x = -1.5;
    int ifail = 1;
    Lines ls = traced([&] { s01baf_(&x, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"X", "S01BAFT", "X", "ERRBUF", "IFAIL"}));
    EXPECT_NE(std::find(ls.begin(), ls.end(), qv::testing::trace_line("IFAIL", qv::testing::trace_int(1))), ls.end());
    EXPECT_NE(std::find(ls.begin(), ls.end(), "    S01BAFT"), ls.end());

    x = 0.5;
    ls = traced([&] { s15adf_(&x, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"X", "S15ADFT", "X"}));

    const qv_complex z(0.5, 1.0);
    ls = traced([&] { s01eaf_(&z, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"Z", "S01EAFT", "Z", "ERRBUF", "IFAIL"}));
    const double a = 2, xx = 1, tol = 0;
    double p, q;
    ls = traced([&] { s14baf_(&a, &xx, &tol, &p, &q, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"A", "X", "TOL", "A", "X", "TOL", "P", "Q", "ERRBUF", "IFAIL"}));
}
