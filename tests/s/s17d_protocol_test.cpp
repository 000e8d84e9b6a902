// The complex Bessel and Airy entries: their failure tables (messages byte
// for byte, what survives each failure), the faults mended on the way, a
// hard failure and a trace block.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/s_cbessel.h"

using qv::testing::capture_stdout;
using qv::testing::lines;

namespace {

using Cx = std::complex<double>;
using Lines = std::vector<std::string>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const Cx kUntouched(-99.0, 99.0);

Lines soft(const std::string& name, int ifail) {
    char buf[100];
    std::snprintf(buf, sizeof buf, " ** ABNORMAL EXIT from QEV Library routine %s: IFAIL =%6d", name.c_str(), ifail);
    return {buf, " ** QEV soft failure - control returned"};
}

struct JFail {
    double fnu;
    Cx z;
    int n;
    const char* scal;
    int ifail;
    bool computed;  // the results are returned (warning or success)
    Lines message;
};

const std::vector<JFail> kJFails = {
    {-0.5, {1, 1}, 2, "U", 1, false, {" ** On entry, FNU =  -0.50000E+00.", " ** Constraint: FNU >= 0.0."}},
    {1.0, {1, 1}, 2, "X", 1, false, {" ** On entry, SCAL has an illegal value: SCAL = 'X'."}},
    {1.0, {1, 1}, 2, " ", 1, false, {" ** On entry, SCAL has an illegal value: SCAL = '_'."}},
    {1.0, {1, 1}, 0, "U", 1, false, {" ** On entry, N =                0.", " ** Constraint: N >= 1."}},
    {-1.0, {1, 1}, 0, "X", 1, false, {" ** On entry, FNU =  -0.10000E+01.", " ** Constraint: FNU >= 0.0."}},
    {0.0, {0, 800}, 1, "U", 2, false,
     {" ** No computation because aimag(Z) =   0.80000E+03 >  0.70092E+03, SCAL = 'U'."}},
    {0.0, {0, -800}, 1, "u", 2, false,
     {" ** No computation because aimag(Z) =  -0.80000E+03 >  0.70092E+03, SCAL = 'U'."}},
    {0.0, {40000, 0}, 1, "U", 3, true,
     {" ** Results lack precision because abs(Z) =   0.40000E+05 >   0.32768E+05."}},
    {39999.0, {1, 0}, 2, "S", 3, true,
     {" ** Results lack precision because FNU+N-1 =   0.40000E+05 >   0.32768E+05."}},
    {0.0, {2e9, 0}, 1, "U", 4, false, {" ** No computation because abs(Z) =   0.20000E+10 >   0.10737E+10."}},
    {0.0, {kNaN, 0}, 1, "U", 4, false, {" ** No computation because abs(Z) =           NaN >   0.10737E+10."}},
    {kNaN, {1, 0}, 1, "U", 4, false, {" ** No computation because FNU+N-1 =           NaN >   0.10737E+10."}},
    {50000.0, {9e8, 1}, 1, "U", 5, false, {" ** No computation -- algorithm termination condition not met."}},
};

}  // namespace

// J: every failure's message and IFAIL; CY untouched and NZ = 0 where
// nothing is computed; the warning returns the results.
TEST(ComplexBesselProtocol, JFailures) {
    for (const JFail& c : kJFails) {
        SCOPED_TRACE(c.message[0]);
        std::vector<Cx> cy(std::max(c.n, 1), kUntouched);
        int nz = -7, ifail = -1;
        const std::string out = capture_stdout([&] { s17def_(&c.fnu, &c.z, &c.n, c.scal, cy.data(), &nz, &ifail, 1); });
        EXPECT_EQ(ifail, c.ifail);
        if (!c.computed) EXPECT_EQ(nz, 0);
        Lines want = c.message;
        for (const std::string& l : soft("S17DEF", c.ifail)) want.push_back(l);
        EXPECT_EQ(lines(out), want);
        if (c.computed) EXPECT_NE(cy[0], kUntouched);
        else if (c.ifail == 1 || c.ifail == 4) EXPECT_EQ(cy[0], kUntouched);
    }
    // The same overflow with 'S' succeeds, and Z = (0, -0.0) rotates as Im Z >= 0.
    std::vector<Cx> cy(1);
    int nz = -7, ifail = -1;
    const double f0 = 0.0;
    const int one = 1;
    const Cx up(0, 800);
    EXPECT_EQ(capture_stdout([&] { s17def_(&f0, &up, &one, "S", cy.data(), &nz, &ifail, 1); }), "");
    EXPECT_EQ(ifail, 0);
    EXPECT_NEAR(cy[0].real(), 0.014106945005869183, 1e-16);
    const double half = 0.5;
    const Cx negzero(0.0, -0.0);
    s17def_(&half, &negzero, &one, "U", cy.data(), &nz, &ifail, 1);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(cy[0], Cx(0.0, 0.0));
}

// A silent soft failure (IFAIL = 1) writes nothing and returns the error
// number; the results of a warning are still returned.
TEST(ComplexBesselProtocol, SilentFailures) {
    const double fnu = 0.0;
    const Cx z(0, 800), far(40000, 0);
    const int one = 1;
    Cx cy = kUntouched;
    int nz = -7, ifail = 1;
    EXPECT_EQ(capture_stdout([&] { s17def_(&fnu, &z, &one, "U", &cy, &nz, &ifail, 1); }), "");
    EXPECT_EQ(ifail, 2);
    ifail = 1;
    EXPECT_EQ(capture_stdout([&] { s17def_(&fnu, &far, &one, "U", &cy, &nz, &ifail, 1); }), "");
    EXPECT_EQ(ifail, 3);
    EXPECT_NEAR(cy.real(), 0.0035801470361133655, 1e-14);  // J0(40000)
    Cx v = kUntouched;
    ifail = 1;
    const Cx x110(110, 0);
    EXPECT_EQ(capture_stdout([&] { s17dhf_("F", &x110, "U", &v, &ifail, 1, 1); }), "");
    EXPECT_EQ(ifail, 2);
    EXPECT_EQ(v, kUntouched);
}

// Ai and Bi: DERIV before SCAL, the bounds, the overflow pre-tests and the
// underflow count.
TEST(ComplexBesselProtocol, AiryFailures) {
    struct Case {
        bool bi;
        const char* deriv;
        Cx z;
        const char* scal;
        int ifail;
        bool computed;
        Lines message;
    };
    const Cx line = std::polar(110.0, 2 * 3.141592653589793 / 3);
    const std::vector<Case> cases = {
        {false, "X", {1, 0}, "X", 1, false, {" ** On entry, DERIV has an illegal value: DERIV = 'X'."}},
        {false, " ", {1, 0}, "U", 1, false, {" ** On entry, DERIV has an illegal value: DERIV = '_'."}},
        {false, "f", {1, 0}, "Q", 1, false, {" ** On entry, SCAL has an illegal value: SCAL = 'Q'."}},
        {false, "F", line, "U", 2, false,
         {" ** No computation because real(omega) too large, where omega = (2/3)*Z**(3/2)."}},
        {false, "F", {2000, 0}, "S", 3, true,
         {" ** Results lack precision because abs(Z) =   0.20000E+04 >   0.10240E+04."}},
        {false, "D", {2e6, 0}, "S", 4, false, {" ** No computation because abs(Z) =   0.20000E+07 >   0.10486E+07."}},
        {true, ",", {1, 0}, "X", 1, false, {" ** On entry, DERIV has an illegal value: DERIV = '_'."}},
        {true, "d", {1, 0}, "=", 1, false, {" ** On entry, SCAL has an illegal value: SCAL = '_'."}},
        {true, "F", {110, 0}, "U", 2, false,
         {" ** No computation because real(Z) =   0.11000E+03 is too large when SCAL = 'U'."}},
        {true, "D", {-3000, 1}, "S", 3, true,
         {" ** Results lack precision because abs(Z) =   0.30000E+04 >   0.10240E+04."}},
        {true, "F", {0, -2e6}, "U", 4, false, {" ** No computation because abs(Z) =   0.20000E+07 >   0.10486E+07."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message[0]);
        Cx v = kUntouched;
        int nz = -7, ifail = -1;
        const std::string out = capture_stdout([&] {
            if (c.bi) s17dhf_(c.deriv, &c.z, c.scal, &v, &ifail, 1, 1);
            else s17dgf_(c.deriv, &c.z, c.scal, &v, &nz, &ifail, 1, 1);
        });
        EXPECT_EQ(ifail, c.ifail);
        if (!c.bi) EXPECT_EQ(nz, 0);
        Lines want = c.message;
        for (const std::string& l : soft(c.bi ? "S17DHF" : "S17DGF", c.ifail)) want.push_back(l);
        EXPECT_EQ(lines(out), want);
        EXPECT_EQ(v == kUntouched, !c.computed);
    }
    // On the same line with 'S' the value is computed; Ai(110) underflows to
    // zero with NZ = 1 and no failure; exact values at z = 0.
    Cx v;
    int nz = -7, ifail = -1;
    s17dgf_("F", &line, "S", &v, &nz, &ifail, 1, 1);
    EXPECT_EQ(ifail, 0);
    const Cx x110(110, 0), zero(0, 0);
    s17dgf_("F", &x110, "U", &v, &nz, &ifail, 1, 1);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(nz, 1);
    EXPECT_EQ(v, Cx(0.0, 0.0));
    const struct {
        bool bi;
        const char* d;
        double want;
    } at0[] = {{false, "F", 0.3550280538878172}, {false, "D", -0.2588194037928068},
               {true, "F", 0.6149266274460007}, {true, "D", 0.4482883573538264}};
    for (const auto& c : at0)
        for (const char* s : {"U", "S"}) {
            if (c.bi) s17dhf_(c.d, &zero, s, &v, &ifail, 1, 1);
            else s17dgf_(c.d, &zero, s, &v, &nz, &ifail, 1, 1);
            EXPECT_EQ(v, Cx(c.want, 0.0));
            EXPECT_EQ(ifail, 0);
        }
}

// IFAIL = 0 stops the process after the message.
TEST(ComplexBesselProtocol, HardFailureStops) {
    auto hard = [] {
        dup2(2, 1);
        const double fnu = 1.0;
        const Cx z(1, 1);
        const int n = 0;
        Cx cy;
        int nz, ifail = 0;
        s17def_(&fnu, &z, &n, "U", &cy, &nz, &ifail, 1);
    };
    EXPECT_EXIT(hard(), ::testing::ExitedWithCode(0),
                "Constraint: N >= 1\\.\n"
                " \\*\\* ABNORMAL EXIT from QEV Library routine S17DEF: IFAIL =     1\n"
                " \\*\\* QEV hard failure - execution terminated");
}

// The trace block of s17def: the four arguments on entry; on exit the same,
// then the complex array CY, NZ, ERRBUF and IFAIL.
TEST(ComplexBesselProtocol, TraceBlock) {
    const double fnu = 0.5;
    const Cx z(1.0, -2.0);
    const int n = 2;
    Cx cy[2];
    int nz = -1, ifail = 0;
    Lines ls;
    {
        qv::testing::TraceOn on;
        ls = lines(capture_stdout([&] { s17def_(&fnu, &z, &n, "S", cy, &nz, &ifail, 1); }));
    }
    const Lines golden = {
        " ",
        "    ---------------------------------------------------------------------------",
        "    S17DEFT",
        "    Arguments on entry:",
        "    ---------------------------------------------------------------------------",
        "    FNU                                          :     5.000000000000000E-01",
        "       Address                                   :    \"Argument addresses not available\"",
        "    Z                                            :     1.000000000000000E+00",
        "       Address                                   :    \"Argument addresses not available\"",
        "                                                           ( = real part)",
        "                                                 :    -2.000000000000000E+00",
        "                                                           ( = imag part)",
        "    N                                            :                       2",
        "       Address                                   :    \"Argument addresses not available\"",
        "    SCAL                                         :    \"S\"",
        "       Address                                   :    \"Argument addresses not available\"",
        "    ---------------------------------------------------------------------------",
        " ",
        " ",
        "    ---------------------------------------------------------------------------",
        "    S17DEFT",
        "    Arguments on exit:",
        "    ---------------------------------------------------------------------------",
        "    FNU                                          :     5.000000000000000E-01",
        "       Address                                   :    \"Argument addresses not available\"",
        "    Z                                            :     1.000000000000000E+00",
        "       Address                                   :    \"Argument addresses not available\"",
        "                                                           ( = real part)",
        "                                                 :    -2.000000000000000E+00",
        "                                                           ( = imag part)",
        "    N                                            :                       2",
        "       Address                                   :    \"Argument addresses not available\"",
        "    SCAL                                         :    \"S\"",
        "       Address                                   :    \"Argument addresses not available\"",
        "    CY(1)                                        :     2.688588970557992E-01",
        "       Address                                   :    \"Argument addresses not available\"",
        "                                                           ( = real part)",
        "                                                 :    -1.868808162968083E-04",
        "                                                           ( = imag part)",
        "    CY(2)                                        :     4.484461110962280E-02",
        "                                                           ( = real part)",
        "                                                 :    -1.571333582349502E-01",
        "                                                           ( = imag part)",
        "    NZ                                           :                       0",
        "       Address                                   :    \"Argument addresses not available\"",
        "    ERRBUF                                       :    \"*\"",
        "       Address                                   :    \"Argument addresses not available\"",
        "    IFAIL                                        :                       0",
        "       Address                                   :    \"Argument addresses not available\"",
        "    ---------------------------------------------------------------------------",
        " "};
    EXPECT_EQ(ls, golden);
}
