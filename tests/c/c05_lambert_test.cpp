// The Lambert W function: mpmath references on the real and complex
// branches, the offset form near the branch point, the identity W e^W = z,
// the closed forms' regions and the warnings and errors.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <string>

#include "common/qv_test.hpp"
#include "qorvex/c05.h"

namespace {

using qv::testing::capture_stdout;
using cplx = std::complex<double>;

struct LambertReal {
    double x;
    int branch, offset;
    double w;
};
struct LambertCplx {
    double re, im;
    int branch, offset;
    double wre, wim;
};
#include "data/c05_lambert.inc"

constexpr double kE1 = 0.36787944117144233;

TEST(C05ba, MatchesReferenceOnBothBranches) {
    for (const LambertReal& c : kLambertReal) {
        SCOPED_TRACE("x=" + std::to_string(c.x) + " branch=" + std::to_string(c.branch) +
                     " offset=" + std::to_string(c.offset));
        int ifail = 1;
        const double w = c05baf_(&c.x, &c.branch, &c.offset, &ifail);
        EXPECT_TRUE(ifail == 0 || ifail == 2) << ifail;
        // The closed forms near the branch point and at zero and the single
        // iteration step are good to a few units of the last place; a plain
        // argument near -1/e carries the rounding of x + 1/e, magnified by
        // 1/sqrt(x + 1/e).
        const double zeta = c.offset ? c.x : c.x + kE1;
        const double cond = c.offset ? 0.0 : 1e-16 / std::sqrt(std::fmax(zeta, 1e-300));
        EXPECT_LE(std::fabs(w - c.w), (1e-14 + cond) * std::fabs(c.w) + 1e-300) << w << " vs " << c.w;
    }
}

TEST(C05bb, MatchesReferenceOnBranchesMinus2To2) {
    for (const LambertCplx& c : kLambertCplx) {
        SCOPED_TRACE("z=(" + std::to_string(c.re) + "," + std::to_string(c.im) + ") k=" + std::to_string(c.branch) +
                     " offset=" + std::to_string(c.offset));
        const cplx z(c.re, c.im);
        cplx w;
        double resid = -1;
        int ifail = 1;
        c05bbf_(&c.branch, &c.offset, &z, &w, &resid, &ifail);
        // 0, the closeness warning 1, or 2: Halley's steps stalled at the
        // rounding level without meeting the stop test (W is still returned).
        EXPECT_TRUE(ifail == 0 || ifail == 1 || ifail == 2) << ifail;
        const cplx ref(c.wre, c.wim);
        EXPECT_LE(std::abs(w - ref), 1e-13 * std::abs(ref) + 1e-300) << w << " vs " << ref;
        // RESID is |W e^W - z| at the returned W.
        const cplx zz = c.offset ? cplx(c.re - kE1, c.im) : z;
        EXPECT_NEAR(resid, std::abs(w * std::exp(w) - zz), 1e-15 * std::abs(zz) + 1e-300);
        EXPECT_LE(resid, 1e-14 * std::max(std::abs(zz), 1e-300) * 10);
    }
}

TEST(C05ba, EdgeCases) {
    struct Case {
        double x;
        int branch, offset, ifail;
        double w;  // NaN: checked by the identity only
    };
    const Case cases[] = {
        {-kE1, 0, 0, 0, -1.0},                // exactly -1/e
        {0.0, 0, 1, 2, -1.0},                 // offset 0: -1 with the warning
        {0.0, 0, 0, 0, 0.0},                  // W(0) = 0
        {0.0, -1, 0, 1, -DBL_MAX},            // branch -1 refuses z >= 0
        {0.5, -1, 1, 1, -DBL_MAX},            // offset form of z > 0 on branch -1
        {1.0, 2, 0, 1, 0.0},                  // bad branch
        {-0.5, 0, 0, 1, 0.0},                 // below -1/e
        {-1e-9, 0, 1, 1, 0.0},                // negative offset
        {-kE1 + 1e-9, 0, 0, 2, NAN},          // close to -1/e: warning, value still given
        {1e-4, 0, 0, 0, NAN},                 // series at zero
        {-1e-5, -1, 0, 0, NAN},               // first branch -1 formula
        {-0.2, -1, 0, 0, NAN},                // second
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.branch));
        int ifail = 1;
        const double w = c05baf_(&c.x, &c.branch, &c.offset, &ifail);
        EXPECT_EQ(ifail, c.ifail);
        if (!std::isnan(c.w)) EXPECT_EQ(w, c.w);
        else {
            const double z = c.offset ? c.x - kE1 : c.x;
            EXPECT_NEAR(w * std::exp(w), z, 1e-9 * std::fabs(z));
        }
    }
}

TEST(C05bb, EdgeCases) {
    int ifail = 1;
    cplx w;
    double resid;
    // Z = 0 on a branch other than 0: -(largest double), no error.
    const int k3 = 3, off0 = 0, off1 = 1, k0 = 0, km1 = -1, k1 = 1;
    const cplx zero(0.0, 0.0);
    c05bbf_(&k3, &off0, &zero, &w, &resid, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(w.real(), -DBL_MAX);
    // The branch point: -1 on every branch, with the warning of the OFFSET setting.
    for (int k : {-2, 0, 5}) {
        ifail = 1;
        c05bbf_(&k, &off1, &zero, &w, &resid, &ifail);
        EXPECT_EQ(ifail, 1);
        EXPECT_EQ(w, cplx(-1.0, 0.0));
    }
    const cplx bp(-kE1, 0.0);
    ifail = 1;
    c05bbf_(&k0, &off0, &bp, &w, &resid, &ifail);
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(w, cplx(-1.0, 0.0));
    // OFFSET values other than 0 and 1 take the argument as plain, without warnings.
    const int off7 = 7;
    const cplx z(0.5, 0.25);
    cplx w7, wp;
    c05bbf_(&k0, &off7, &z, &w7, &resid, &ifail);
    EXPECT_EQ(ifail, 0);
    c05bbf_(&k0, &off0, &z, &wp, &resid, &ifail);
    EXPECT_EQ(w7, wp);
    // Branch -1 and 1 just above -1/e on the real axis: both satisfy W e^W = z.
    const cplx near(-kE1 + 1e-5, 0.0);
    for (int k : {km1, k1}) {
        c05bbf_(&k, &off0, &near, &w, &resid, &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_LT(resid, 1e-15);
    }
    // The real routine: BRANCH 2 is an error, the complex one takes it.
    const double x = 1.0;
    const int k2 = 2;
    ifail = 1;
    c05baf_(&x, &k2, &off0, &ifail);
    EXPECT_EQ(ifail, 1);
    const cplx one(1.0, 0.0);
    c05bbf_(&k2, &off0, &one, &w, &resid, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_LT(resid, 1e-14);
}

TEST(C05baMessages, WarningsAndErrors) {
    const int k0 = 0, km1 = -1, off0 = 0, off1 = 1;
    double x = 0.0;
    int ifail = -1;
    std::string out = capture_stdout([&] { c05baf_(&x, &k0, &off1, &ifail); });
    EXPECT_EQ(out,
              " ** For the given offset X, W is negligibly different from -1:\n"
              " ** X =   0.00000E+00.\n"
              " ** ABNORMAL EXIT from QEV Library routine C05BAF: IFAIL =     2\n"
              " ** QEV soft failure - control returned\n");
    ifail = -1;
    out = capture_stdout([&] { c05baf_(&x, &km1, &off0, &ifail); });
    EXPECT_NE(out.find(" ** On entry, BRANCH = -1, OFFSET = .FALSE. and X =   0.00000E+00.\n"
                       " ** Constraint: if BRANCH = -1 and OFFSET = .FALSE. then X < 0.0.\n"),
              std::string::npos)
        << out;
}

}  // namespace
