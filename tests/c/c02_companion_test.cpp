// Cubics and quartics by the companion matrix: zeros, error estimates (exact
// zeros, ill-conditioned triple zeros), the overflow check before any vendor
// call, and the messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/c02.h"

namespace {

using qv::testing::capture_stdout;
using cplx = std::complex<double>;
constexpr double kEps = 1.1102230246251565e-16;

std::vector<cplx> sorted(const double* re, const double* im, int n) {
    std::vector<cplx> v;
    for (int i = 0; i < n; ++i) v.emplace_back(re[i], im[i]);
    std::sort(v.begin(), v.end(), [](const cplx& a, const cplx& b) {
        return a.real() != b.real() ? a.real() < b.real() : a.imag() < b.imag();
    });
    return v;
}

TEST(C02Companion, RealCubicsAndQuartics) {
    double zr[4], zi[4], er[4];
    int ifail = 1;
    double u = 2, r = -12, s = 22, t = -12;   // 2(z-1)(z-2)(z-3)
    c02akf_(&u, &r, &s, &t, zr, zi, er, &ifail);
    EXPECT_EQ(ifail, 0);
    auto z = sorted(zr, zi, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(z[i].real(), i + 1.0, 1e-13);
        EXPECT_EQ(z[i].imag(), 0.0);
        EXPECT_GT(er[i], 0.0);
        EXPECT_LT(er[i], 1e-13);
    }
    // An exact zero at the origin has the estimate eps.
    t = 0;
    c02akf_(&u, &r, &s, &t, zr, zi, er, &ifail);
    for (int i = 0; i < 3; ++i)
        if (zr[i] == 0.0 && zi[i] == 0.0) EXPECT_EQ(er[i], kEps);
    // A triple zero: small condition numbers, large estimates.
    u = 1, r = -3, s = 3, t = -1;
    c02akf_(&u, &r, &s, &t, zr, zi, er, &ifail);
    EXPECT_EQ(ifail, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(er[i], 1e-9) << "the estimates grow for a triple zero";
        EXPECT_LE(std::abs(cplx(zr[i], zi[i]) - 1.0), 1e-4);
    }
    // z^4 - 1: the complex pair appears with both members.
    double e = 1, a = 0, b = 0, c = 0, d = -1;
    c02alf_(&e, &a, &b, &c, &d, zr, zi, er, &ifail);
    EXPECT_EQ(ifail, 0);
    z = sorted(zr, zi, 4);
    const cplx want[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_LT(std::abs(z[i] - want[i]), 1e-14);
}

TEST(C02Companion, ComplexCubicsAndQuartics) {
    // (z - i)(z - 2)(z + 1 + i) = z^3 + (-1) z^2 + (-1 - 2i + ... ) computed below.
    const cplx roots[] = {{0, 1}, {2, 0}, {-1, -1}};
    cplx c1 = -(roots[0] + roots[1] + roots[2]);
    cplx c2 = roots[0] * roots[1] + roots[0] * roots[2] + roots[1] * roots[2];
    cplx c3 = -(roots[0] * roots[1] * roots[2]);
    const cplx u(1, 0);
    double zr[4], zi[4], er[4];
    int ifail = 1;
    c02amf_(&u, &c1, &c2, &c3, zr, zi, er, &ifail);
    EXPECT_EQ(ifail, 0);
    for (const cplx& w : roots) {
        double best = 1e9;
        for (int i = 0; i < 3; ++i) best = std::min(best, std::abs(cplx(zr[i], zi[i]) - w));
        EXPECT_LT(best, 1e-14);
    }
    const cplx e(0, 2), zero(0, 0), d(0, -2);   // 2i z^4 - 2i: the fourth roots of 1
    c02anf_(&e, &zero, &zero, &zero, &d, zr, zi, er, &ifail);
    EXPECT_EQ(ifail, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(std::abs(cplx(zr[i], zi[i])), 1.0, 1e-14);
        EXPECT_LT(er[i], 1e-14);
    }
}

TEST(C02Companion, ErrorsAndMessages) {
    double zr[4] = {7, 7, 7, 7}, zi[4] = {7, 7, 7, 7}, er[4] = {7, 7, 7, 7};
    double u = 0, r = 1, s = 1, t = 1;
    int ifail = -1;
    std::string out = capture_stdout([&] { c02akf_(&u, &r, &s, &t, zr, zi, er, &ifail); });
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(out,
              " ** On entry, U = 0.0.\n"
              " ** ABNORMAL EXIT from QEV Library routine C02AKF: IFAIL =     1\n"
              " ** QEV soft failure - control returned\n");
    // Ratios that overflow: error 2, outputs untouched.
    double e = 1e-300, a = 1, b = 1, c = 1, d = 1e300;
    ifail = -1;
    out = capture_stdout([&] { c02alf_(&e, &a, &b, &c, &d, zr, zi, er, &ifail); });
    EXPECT_EQ(ifail, 2);
    EXPECT_NE(out.find(" ** The companion matrix H cannot be formed without overflow.\n"), std::string::npos);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(zr[i] + zi[i] + er[i], 21.0);
    const cplx z0(0, 0), one(1, 0);
    ifail = -1;
    out = capture_stdout([&] { c02anf_(&z0, &one, &one, &one, &one, zr, zi, er, &ifail); });
    EXPECT_NE(out.find(" ** On entry, E = (0.0,0.0).\n"), std::string::npos) << out;
    ifail = -1;
    out = capture_stdout([&] { c02amf_(&z0, &one, &one, &one, zr, zi, er, &ifail); });
    EXPECT_NE(out.find(" ** On entry, U = (0.0,0.0).\n"), std::string::npos) << out;
}

}  // namespace
