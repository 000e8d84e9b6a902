// Accuracy of Dawson's integral, w(z), the Fresnel integrals, the elliptic
// integrals and functions, the theta functions and the associated Legendre
// functions against 40-digit references (tests/data/gen_s_periph.py), through
// the entries as a user calls them. Errors are relative, in units of 2^-53,
// against the larger of |value| and a floor that stands for the function's
// own scale where it oscillates through zero (the Fresnel integrals about
// 1/2, sn and cn, the theta functions, Legendre functions of high degree).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/s.h"

namespace {

#include "data/s_periph.inc"

constexpr double kEps = 0x1p-53;

struct Worst {
    const char* name;
    double err = 0;
    const double* row = nullptr;
    int width = 0;
    void see(double got, double want, double floor, const double* r, int w) {
        const double scale = std::max(std::fabs(want), floor);
        const double e = got == want ? 0.0 : std::fabs(got - want) / scale / kEps;
        if (e > err || e != e) err = e, row = r, width = w;
    }
    void report() const {
        std::printf("%-22s worst %8.2f eps at", name, err);
        for (int i = 0; row && i < width; ++i) std::printf(" %.17g", row[i]);
        std::printf("\n");
    }
};

template <std::size_t W, std::size_t N, class F>
Worst over(const char* name, const double (&t)[N][W], double floor, F f) {
    Worst w{name};
    for (const auto& r : t) f(r, w);
    w.report();
    (void)floor;
    return w;
}

TEST(SpecialPeripheryAccuracy, DawsonAndFresnel) {
    auto w = over("s15aff Dawson", kDawson, 0, [](const double* r, Worst& w) {
        int ifail = 1;
        w.see(s15aff_(&r[0], &ifail), r[1], 0, r, 1);
        EXPECT_EQ(ifail, 0);
    });
    EXPECT_LE(w.err, 8);
    w = over("s20acf S", kFresnelS, 0, [](const double* r, Worst& w) {
        int ifail = 1;
        w.see(s20acf_(&r[0], &ifail), r[1], 0, r, 1);
    });
    EXPECT_LE(w.err, 16);
    w = over("s20adf C", kFresnelC, 0, [](const double* r, Worst& w) {
        int ifail = 1;
        w.see(s20adf_(&r[0], &ifail), r[1], 0, r, 1);
    });
    EXPECT_LE(w.err, 16);
}

// The continued fraction's lengths are chosen for about 14 digits (the
// parameters of the 5e-15 row); its worst is at the edge x = 8.72 of the
// corrected region. Below the real axis w(z) = 2 e^(-z^2) - w(-z): e^(-z^2)
// carries the rounding of x^2 - y^2 in its exponent, so there the error is
// measured against 1 + 2|z|^2, the condition number of e^(-z^2).
TEST(SpecialPeripheryAccuracy, ScaledComplexErfc) {
    Worst upper{"s15ddf w(z), Im z >= 0"}, lower{"s15ddf w(z), Im z < 0"};
    for (const auto& r : kWofz) {
        const qv_complex z(r[0], r[1]);
        int ifail = 1;
        const qv_complex v = s15ddf_(&z, &ifail);
        EXPECT_EQ(ifail, 0) << r[0] << " " << r[1];
        const double mag = std::hypot(r[2], r[3]);
        const double err = std::hypot(v.real() - r[2], v.imag() - r[3]);
        if (r[1] >= 0) upper.see(err + mag, mag, 0, r, 2);
        else lower.see(err / (1 + 2 * (r[0] * r[0] + r[1] * r[1])) + mag, mag, 0, r, 2);
    }
    upper.report();
    lower.report();
    EXPECT_LE(upper.err, 256);
    EXPECT_LE(lower.err, 4);
}

TEST(SpecialPeripheryAccuracy, CarlsonIntegrals) {
    auto w = over("s21baf R_C", kRC, 0, [](const double* r, Worst& w) {
        int ifail = 1;
        w.see(s21baf_(&r[0], &r[1], &ifail), r[2], 0, r, 2);
        EXPECT_EQ(ifail, 0);
    });
    EXPECT_LE(w.err, 4);
    w = over("s21bbf R_F", kRF, 0, [](const double* r, Worst& w) {
        int ifail = 1;
        w.see(s21bbf_(&r[0], &r[1], &r[2], &ifail), r[3], 0, r, 3);
        EXPECT_EQ(ifail, 0);
    });
    EXPECT_LE(w.err, 4);
    w = over("s21bcf R_D", kRD, 0, [](const double* r, Worst& w) {
        int ifail = 1;
        w.see(s21bcf_(&r[0], &r[1], &r[2], &ifail), r[3], 0, r, 3);
        EXPECT_EQ(ifail, 0);
    });
    EXPECT_LE(w.err, 4);
    // The principal value a (b v + 3 (R_C - R_F)) cancels: a wider bound for r < 0.
    Worst pos{"s21bdf R_J, r > 0"}, neg{"s21bdf R_J, r < 0"};
    for (const auto& r : kRJ) {
        int ifail = 1;
        (r[3] > 0 ? pos : neg).see(s21bdf_(&r[0], &r[1], &r[2], &r[3], &ifail), r[4], 0, r, 4);
        EXPECT_EQ(ifail, 0);
    }
    pos.report();
    neg.report();
    EXPECT_LE(pos.err, 8);
    EXPECT_LE(neg.err, 32);
}

TEST(SpecialPeripheryAccuracy, LegendreForms) {
    auto w = over("s21bef F(phi|m)", kEllipF, 0, [](const double* r, Worst& w) {
        int ifail = 1;
        w.see(s21bef_(&r[0], &r[1], &ifail), r[2], 0, r, 2);
        EXPECT_EQ(ifail, 0);
    });
    EXPECT_LE(w.err, 4);
    w = over("s21bff E(phi|m)", kEllipE, 0, [](const double* r, Worst& w) {
        int ifail = 1;
        w.see(s21bff_(&r[0], &r[1], &ifail), r[2], 0, r, 2);
        EXPECT_EQ(ifail, 0);
    });
    EXPECT_LE(w.err, 8);
    w = over("s21bgf Pi(n;phi|m)", kEllipPi, 0, [](const double* r, Worst& w) {
        int ifail = 1;
        w.see(s21bgf_(&r[0], &r[1], &r[2], &ifail), r[3], 0, r, 3);
        EXPECT_EQ(ifail, 0);
    });
    EXPECT_LE(w.err, 32);   // the principal values (n sin^2 phi > 1) cancel as R_J's do
    w = over("s21bhf K(m)", kEllipK, 0, [](const double* r, Worst& w) {
        int ifail = 1;
        w.see(s21bhf_(&r[0], &ifail), r[1], 0, r, 1);
        EXPECT_EQ(ifail, 0);
    });
    EXPECT_LE(w.err, 4);
    w = over("s21bjf E(m)", kEllipEc, 0, [](const double* r, Worst& w) {
        int ifail = 1;
        w.see(s21bjf_(&r[0], &ifail), r[1], 0, r, 1);
        EXPECT_EQ(ifail, 0);
    });
    // R_F - m R_D/3 cancels as m approaches 1 (both terms near 17 at 1 - 1e-14, E near 1).
    EXPECT_LE(w.err, 64);
}

TEST(SpecialPeripheryAccuracy, JacobianAndTheta) {
    auto w = over("s21caf sn cn dn", kJacobi, 0, [](const double* r, Worst& w) {
        double v[3];
        int ifail = 1;
        s21caf_(&r[0], &r[1], &v[0], &v[1], &v[2], &ifail);
        EXPECT_EQ(ifail, 0);
        for (int i = 0; i < 3; ++i) w.see(v[i], r[2 + i], 1.0, r, 2);
    });
    EXPECT_LE(w.err, 64);
    w = over("s21cbf complex", kJacobiComplex, 0, [](const double* r, Worst& w) {
        const qv_complex z(r[0], r[1]);
        qv_complex v[3];
        int ifail = 1;
        s21cbf_(&z, &r[2], &v[0], &v[1], &v[2], &ifail);
        EXPECT_EQ(ifail, 0);
        for (int i = 0; i < 3; ++i) {
            const double mag = std::hypot(r[3 + 2 * i], r[4 + 2 * i]);
            w.see(std::hypot(v[i].real() - r[3 + 2 * i], v[i].imag() - r[4 + 2 * i]) + std::max(mag, 1.0),
                  std::max(mag, 1.0), 0, r, 3);
        }
    });
    // Near the poles at i K(1 - m) the values grow with their condition numbers.
    EXPECT_LE(w.err, 256);
    w = over("s21ccf theta", kTheta, 0, [](const double* r, Worst& w) {
        const int k = static_cast<int>(r[0]);
        int ifail = 1;
        w.see(s21ccf_(&k, &r[1], &r[2], &ifail), r[3], 1.0, r, 3);
        EXPECT_EQ(ifail, 0);
    });
    EXPECT_LE(w.err, 16);
}

TEST(SpecialPeripheryAccuracy, GeneralEllipticIntegral) {
    auto w = over("s21daf", kGeneralE2, 0, [](const double* r, Worst& w) {
        const qv_complex z(r[0], r[1]);
        int ifail = 1;
        const qv_complex v = s21daf_(&z, &r[2], &r[3], &r[4], &ifail);
        EXPECT_EQ(ifail, 0);
        const double mag = std::max(std::hypot(r[5], r[6]), 1.0);
        w.see(std::hypot(v.real() - r[5], v.imag() - r[6]) + mag, mag, 0, r, 5);
    });
    EXPECT_LE(w.err, 64);
}

// Each (MODE, M, NL, x) call is checked degree by degree against the
// definition; the recurrence's errors scale with the largest |P_n| of the
// call, which is the floor. Over 100 degrees near x = 1 they grow to a
// couple of hundred units.
TEST(SpecialPeripheryAccuracy, AssociatedLegendre) {
    Worst w{"s22aaf P_n^m"};
    const std::size_t rows = sizeof kLegendre / sizeof kLegendre[0];
    for (std::size_t i = 0; i < rows;) {
        const double* r = kLegendre[i];
        const int mode = static_cast<int>(r[0]), m = static_cast<int>(r[1]), nl = static_cast<int>(r[2]);
        std::vector<double> p(nl + 2, -7.0);
        int ifail = 1;
        s22aaf_(&mode, &r[4], &m, &nl, p.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(p[nl + 1], -7.0) << "written beyond NL";
        double top = 0;
        for (int n = 0; n <= nl; ++n) top = std::max(top, std::fabs(kLegendre[i + n][5]));
        for (int n = 0; n <= nl; ++n) w.see(p[n], kLegendre[i + n][5], top, kLegendre[i + n], 5);
        i += nl + 1;
    }
    w.report();
    EXPECT_LE(w.err, 256);
}

}  // namespace
