// Quadratic equations: the case tree of the real and complex solvers, roots
// without overflow or cancellation, conjugate pairs, the engine's direct
// interface and the messages.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <cstring>
#include <string>

#include "common/qv_test.hpp"
#include "qorvex/c02.h"

namespace {

using qv::testing::capture_stdout;
constexpr double G = DBL_MAX;

TEST(C02aj, CaseTable) {
    struct Case {
        double a, b, c;
        int ifail;
        double sm_re, sm_im, lg_re, lg_im;
        double tol;  // relative; 0: exact
    };
    const double s5 = std::sqrt(5.0);
    const Case cases[] = {
        {0, 2, 3, 1, -1.5, 0, G, 0, 0},                      // a = 0: warning with -c/b and G
        {0, 0, 3, 2, G, 0, G, 0, 0},                         // a = b = 0
        {0, 0, 0, 2, G, 0, G, 0, 0},
        {2, 3, 0, 0, 0, 0, -1.5, 0, 0},                      // c = 0
        {1, 1e20, 1, 0, -1e-20, 0, -1e20, 0, 0},             // b^2 swamps ac: -c/b, -b/a
        {1, 0, 1, 0, 0, -1, 0, 1, 0},                        // conjugate pair, positive part in ZLG
        {1, -2, 5, 0, 1, -2, 1, 2, 0},
        {1e300, 3e300, 1e300, 0, (-3 + s5) / 2, 0, (-3 - s5) / 2, 0, 4e-16},   // near overflow
        {1e-300, 3e-300, 1e-300, 0, (-3 + s5) / 2, 0, (-3 - s5) / 2, 0, 4e-16},
        {1, -3, 2, 0, 1, 0, 2, 0, 0},
        {1, 1e-200, -1e-300, 0, -1e-150, 0, 1e-150, 0, 4e-16},
        {1e-300, 1e300, 1, 5, -1e-300, 0, G, 0, 0},          // -b/a overflows
        {1e-300, 1e300, 0, 4, 0, 0, G, 0, 0},
        {0, 1e-300, 1e300, 3, G, 0, G, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.a) + " " + std::to_string(k.b) + " " + std::to_string(k.c));
        double zsm[2] = {NAN, NAN}, zlg[2] = {NAN, NAN};
        int ifail = 1;
        c02ajf_(&k.a, &k.b, &k.c, zsm, zlg, &ifail);
        EXPECT_EQ(ifail, k.ifail);
        auto near = [&](double got, double want) {
            if (k.tol == 0) EXPECT_EQ(got, want);
            else EXPECT_NEAR(got, want, k.tol * std::fabs(want));
        };
        near(zsm[0], k.sm_re);
        near(std::fabs(zsm[1]), std::fabs(k.sm_im));
        EXPECT_EQ(std::signbit(zsm[1]) && zsm[1] != 0, k.sm_im < 0);
        near(zlg[0], k.lg_re);
        near(zlg[1], k.lg_im);
        // The engine: the same roots, the error number also as its value.
        char rec[200];
        double esm[2], elg[2];
        int ierr = -7;
        const int v = c02ajfn_(&k.a, &k.b, &k.c, esm, elg, rec, &ierr, 200);
        EXPECT_EQ(v, ierr);
        EXPECT_EQ(ierr, k.ifail);
        EXPECT_EQ(std::memcmp(esm, zsm, sizeof esm), 0);
        EXPECT_EQ(std::memcmp(elg, zlg, sizeof elg), 0);
    }
}

TEST(C02ah, CaseTable) {
    using cplx = std::complex<double>;
    struct Case {
        cplx a, b, c;
        int ifail;
        cplx sm, lg;
        double tol;
    };
    const double s5 = std::sqrt(5.0);
    const cplx i(0, 1);
    const Case cases[] = {
        {0, {2, 0}, {3, 0}, 1, -1.5, {G, 0}, 0},
        {0, 0, {3, 1}, 2, {G, 0}, {G, 0}, 0},
        {{2, 0}, {0, 4}, 0, 0, 0, {0, -2}, 0},
        {1, 0, 1, 0, {0, 1}, {0, -1}, 4e-16},   // the square root turned away from b = 0
        {1e300, 3e300, 1e300, 0, (-3 + s5) / 2, (-3 - s5) / 2, 4e-16},
        {i, {-1, -1}, 1, 0, 0, 0, -1},   // roots checked by the residual below
        {1e-300, 1e300, 1, 5, 0, {G, 0}, -1},
        {1e-300, 1e300, 0, 4, 0, {G, 0}, 0},
        {0, {1e-300, 0}, {1e300, 0}, 3, {G, 0}, {G, 0}, 0},
    };
    for (const Case& k : cases) {
        double zsm[2], zlg[2];
        int ifail = 1;
        const double p[6] = {k.a.real(), k.a.imag(), k.b.real(), k.b.imag(), k.c.real(), k.c.imag()};
        c02ahf_(&p[0], &p[1], &p[2], &p[3], &p[4], &p[5], zsm, zlg, &ifail);
        EXPECT_EQ(ifail, k.ifail);
        const cplx sm(zsm[0], zsm[1]), lg(zlg[0], zlg[1]);
        if (k.tol == 0) {
            EXPECT_EQ(sm, k.sm);
            EXPECT_EQ(lg, k.lg);
        } else if (k.tol > 0) {
            EXPECT_LE(std::abs(sm - k.sm), k.tol * std::abs(k.sm));
            EXPECT_LE(std::abs(lg - k.lg), k.tol * std::abs(k.lg));
        } else if (k.ifail == 0) {
            for (const cplx& z : {sm, lg}) EXPECT_LT(std::abs(k.a * z * z + k.b * z + k.c), 1e-14);
            EXPECT_LE(std::abs(sm), std::abs(lg));
        } else {
            EXPECT_EQ(lg, k.lg);
        }
    }
}

TEST(C02Quadratic, Messages) {
    double a = 1e-300, b = 1e300, c = 0, zsm[2], zlg[2];
    int ifail = -1;
    std::string out = capture_stdout([&] { c02ajf_(&a, &b, &c, zsm, zlg, &ifail); });
    EXPECT_EQ(out,
              " ** On entry, C = 0.0 and the root -B/A overflows:\n"
              " ** C =   0.00000D+00, B =   0.10000+301 and A =   0.10000-299.\n"
              " ** ABNORMAL EXIT from QEV Library routine C02AJF: IFAIL =     4\n"
              " ** QEV soft failure - control returned\n");
    const double ar = 1e-300, ai = 0, br = 3e300, bi = -1e300, cr = 2, ci = 0.5;
    ifail = -1;
    out = capture_stdout([&] { c02ahf_(&ar, &ai, &br, &bi, &cr, &ci, zsm, zlg, &ifail); });
    EXPECT_EQ(out,
              " ** On entry, B is so large that B**2 is indistinguishable\n"
              " ** from (B**2-4*A*C) and the root -(BR,BI)/(AR,AI) overflows:\n"
              " ** B = max(abs(BR),abs(BI)) =   0.30000+301\n"
              " ** A = max(abs(AR),abs(AI)) =   0.10000-299\n"
              " ** C = max(abs(CR),abs(CI)) =   0.20000D+01\n"
              " ** BR =   0.30000+301 BI =  -0.10000+301 AR =   0.10000-299 AI =   0.00000D+00.\n"
              " ** ABNORMAL EXIT from QEV Library routine C02AHF: IFAIL =     5\n"
              " ** QEV soft failure - control returned\n");
    a = 0;
    b = 0;
    ifail = -1;
    out = capture_stdout([&] { c02ajf_(&a, &b, &c, zsm, zlg, &ifail); });
    EXPECT_NE(out.find(" ** On entry, A = 0.0 and B = 0.0.\n"), std::string::npos) << out;
}

}  // namespace
