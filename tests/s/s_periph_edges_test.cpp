// Conventions, identities, special points and failure exits of Dawson's
// integral, w(z), the Fresnel integrals, the elliptic integrals and
// functions, the theta functions and the associated Legendre functions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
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
constexpr double kPi = 3.141592653589793;
constexpr double kEps = 0x1p-53;
constexpr double kMaxDouble = 1.7976931348623157e+308;

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

Lines with_exit(Lines message, const char* name, int ifail) {
    char buf[100];
    std::snprintf(buf, sizeof buf, " ** ABNORMAL EXIT from QEV Library routine %s: IFAIL =%6d", name, ifail);
    message.push_back(buf);
    message.push_back(" ** QEV soft failure - control returned");
    return message;
}

double rel(double got, double want) { return got == want ? 0.0 : std::fabs(got - want) / std::fabs(want) / kEps; }

// ---- conventions --------------------------------------------------------

// No (-1)^m factor; P_n^(-m) = (n-m)!/(n+m)! P_n^m; degrees below the order are 0.
TEST(SpecialPeripheryConventions, LegendreFunctionsCarryNoSignFactor) {
    struct Case {
        int mode, m, nl;
        double x;
        std::vector<double> want;
    };
    const double r32 = 0.7071067811865476;
    const std::vector<Case> cases = {
        {1, 1, 1, 0.6, {0.0, 0.8}},
        {1, -1, 1, 0.6, {0.0, 0.4}},
        {1, 0, 0, 0.3, {1.0}},
        {2, 0, 0, 0.3, {r32}},
        {1, 0, 3, 1.0, {1.0, 1.0, 1.0, 1.0}},
        {2, 0, 2, 1.0, {r32, std::sqrt(1.5), std::sqrt(2.5)}},
        {1, 3, 2, 0.4, {0.0, 0.0, 0.0}},
        {1, 2, 4, 1.0, {0.0, 0.0, 0.0, 0.0, 0.0}},
        {1, 2, 4, -1.0, {0.0, 0.0, 0.0, 0.0, 0.0}},
        // P_2^2 = 3 (1 - x^2), P_3^2 = 15 x (1 - x^2); normalized P_2^2 = sqrt(2.5/24) P_2^2.
        {1, 2, 3, 0.5, {0.0, 0.0, 2.25, 5.625}},
        {2, -2, 2, 0.5, {0.0, 0.0, std::sqrt(2.5 / 24.0) * 2.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("MODE " + std::to_string(c.mode) + " M " + std::to_string(c.m) + " x " + std::to_string(c.x));
        std::vector<double> p(c.want.size() + 1, -7.0);
        int ifail = 1;
        s22aaf_(&c.mode, &c.x, &c.m, &c.nl, p.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_LE(rel(p[i], c.want[i]), 4) << i << ": " << p[i];
        EXPECT_EQ(p.back(), -7.0);
    }
}

// The Legendre forms take the parameter m = k^2; n in Pi enters as 1 - n sin^2 t.
TEST(SpecialPeripheryConventions, EllipticIntegralsTakeTheParameter) {
    int ifail = 1;
    const double m = 0.5;
    EXPECT_LE(rel(s21bhf_(&m, &ifail), 1.8540746773013719), 2);   // K(m = 0.5), not K(k = 0.5) = 1.6857...
    EXPECT_LE(rel(s21bjf_(&m, &ifail), 1.3506438810476755), 2);
    const double half_pi = kPi / 2;
    EXPECT_LE(rel(s21bef_(&half_pi, &m, &ifail), 1.8540746773013719), 2);
    // Pi(n; phi | 0) = atan(sqrt(1 - n) tan phi)/sqrt(1 - n) for n < 1.
    const double n = 0.5, phi = kPi / 4, zero = 0;
    EXPECT_LE(rel(s21bgf_(&n, &phi, &zero, &ifail), std::atan(std::sqrt(0.5)) / std::sqrt(0.5)), 4);
    const double nn = -3.0;
    EXPECT_LE(rel(s21bgf_(&nn, &phi, &zero, &ifail), std::atan(2.0) / 2.0), 4);
    // m < 0 is always accepted; m > 1 while m sin^2 phi <= 1.
    const double mneg = -1e6, mbig = 2.0, phi6 = kPi / 6;
    EXPECT_GT(s21bef_(&phi, &mneg, &ifail), 0.0);
    EXPECT_EQ(ifail, 0);
    EXPECT_GT(s21bef_(&phi6, &mbig, &ifail), 0.0);
    EXPECT_EQ(ifail, 0);
}

// Principal values: R_C(0, y < 0) = 0; R_C(x, y < 0) = sqrt(x/(x - y)) R_C(x - y, -y);
// Pi with n sin^2 phi > 1 and R_J with r < 0 agree with each other.
TEST(SpecialPeripheryConventions, PrincipalValues) {
    int ifail = 1;
    const double zero = 0, yneg = -2;
    EXPECT_EQ(s21baf_(&zero, &yneg, &ifail), 0.0);
    EXPECT_EQ(ifail, 0);
    const double x = 3, y = -1, x2 = 4, y2 = 1;
    EXPECT_LE(rel(s21baf_(&x, &y, &ifail), std::sqrt(0.75) * s21baf_(&x2, &y2, &ifail)), 4);
    // R_C(0, y) = pi/(2 sqrt(y)).
    const double four = 4;
    EXPECT_LE(rel(s21baf_(&zero, &four, &ifail), kPi / 4), 2);
    const double n = 4, phi = 1.2, m = 0.3;
    const double s = std::sin(phi), c = std::cos(phi);
    const double ax = c * c, ay = 1 - m * s * s, one = 1, r = 1 - n * s * s;
    const double pv = s * s21bbf_(&ax, &ay, &one, &ifail) + s * n * s * s * s21bdf_(&ax, &ay, &one, &r, &ifail) / 3;
    EXPECT_LE(rel(s21bgf_(&n, &phi, &m, &ifail), pv), 8);
    EXPECT_EQ(ifail, 0);
}

// ---- identities ---------------------------------------------------------

TEST(SpecialPeripheryIdentities, CarlsonSymmetryAndHomogeneity) {
    const double a[][3] = {{0.5, 2.0, 7.0}, {0.0, 1e-3, 1e3}, {1e-310, 2e-309, 3e-308}, {1e300, 1.5e308, 2.0}};
    for (const auto& t : a) {
        int ifail = 1;
        const double ref = s21bbf_(&t[0], &t[1], &t[2], &ifail);
        int perm[3] = {0, 1, 2};
        do {
            EXPECT_TRUE(same_bits(s21bbf_(&t[perm[0]], &t[perm[1]], &t[perm[2]], &ifail), ref));
        } while (std::next_permutation(perm, perm + 3));
        // R_D and R_J are symmetric in their first two (R_J: three) arguments.
        if (t[0] > 1e-100 && t[1] < 1e200 && t[2] < 1e200) {
            const double rd = s21bcf_(&t[0], &t[1], &t[2], &ifail);
            EXPECT_LE(rel(s21bcf_(&t[1], &t[0], &t[2], &ifail), rd), 2);
            const double r = 0.7;
            const double rj = s21bdf_(&t[0], &t[1], &t[2], &r, &ifail);
            EXPECT_LE(rel(s21bdf_(&t[2], &t[0], &t[1], &r, &ifail), rj), 4);
        }
    }
    // R_C(x, x) = R_F(x, x, x) = 1/sqrt(x), before any duplication step.
    for (double x : {1e-300, 0.25, 3.0, 1e300}) {
        int ifail = 1;
        EXPECT_LE(rel(s21baf_(&x, &x, &ifail), 1 / std::sqrt(x)), 1);
        EXPECT_LE(rel(s21bbf_(&x, &x, &x, &ifail), 1 / std::sqrt(x)), 1);
    }
}

// Legendre's relation E K' + E' K - K K' = pi/2, K' and E' at 1 - m.
TEST(SpecialPeripheryIdentities, LegendreRelation) {
    for (double m : {0.01, 0.2, 0.5, 0.7, 0.93, 0.999}) {
        const double mc = 1 - m;
        int ifail = 1;
        const double k = s21bhf_(&m, &ifail), e = s21bjf_(&m, &ifail);
        const double kc = s21bhf_(&mc, &ifail), ec = s21bjf_(&mc, &ifail);
        EXPECT_LE(std::fabs(e * kc + ec * k - k * kc - kPi / 2) / kEps, 16) << m;
    }
}

TEST(SpecialPeripheryIdentities, JacobianFunctions) {
    for (double u : {-7.3, -1.0, 0.2, 1.7, 12.5}) {
        for (double m : {-4.0, 0.0, 0.3, 0.9999, 1.0, 2.5}) {
            double sn, cn, dn;
            int ifail = 1;
            s21caf_(&u, &m, &sn, &cn, &dn, &ifail);
            EXPECT_EQ(ifail, 0);
            EXPECT_LE(std::fabs(sn * sn + cn * cn - 1) / kEps, 16) << u << " " << m;
            EXPECT_LE(std::fabs(dn * dn + m * sn * sn - 1) / kEps, 16 * std::max(1.0, std::fabs(m))) << u << " " << m;
            // sn is odd, cn and dn even.
            const double mu = -u;
            double sn2, cn2, dn2;
            s21caf_(&mu, &m, &sn2, &cn2, &dn2, &ifail);
            EXPECT_EQ(sn2, -sn);
            EXPECT_EQ(cn2, cn);
            EXPECT_EQ(dn2, dn);
        }
    }
    // M = 0: the circular functions; M = 1: the hyperbolic ones, 0 from ln(1/safe minimum) on.
    double sn, cn, dn;
    int ifail = 1;
    const double u = 0.9, zero = 0, one = 1;
    s21caf_(&u, &zero, &sn, &cn, &dn, &ifail);
    EXPECT_EQ(sn, std::sin(u));
    EXPECT_EQ(cn, std::cos(u));
    EXPECT_EQ(dn, 1.0);
    s21caf_(&u, &one, &sn, &cn, &dn, &ifail);
    EXPECT_EQ(sn, std::tanh(u));
    EXPECT_LE(qv::testing::ulps(cn, 1 / std::cosh(u)), 1u);
    EXPECT_EQ(dn, cn);
    const double far = 708.3964185322641;
    s21caf_(&far, &one, &sn, &cn, &dn, &ifail);
    EXPECT_EQ(sn, 1.0);
    EXPECT_EQ(cn, 0.0);
    EXPECT_EQ(dn, 0.0);
    // A tiny U gives U, 1, 1 whatever M is, within the bound on M.
    const double tiny = 1e-155, huge_m = 1e150;
    s21caf_(&tiny, &huge_m, &sn, &cn, &dn, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(sn, tiny);
    EXPECT_EQ(cn, 1.0);
    EXPECT_EQ(dn, 1.0);
    // M > 1 through 1/M: sn(u|m) = sn(u sqrt(m) | 1/m)/sqrt(m), cn and dn exchanged.
    const double m = 4, v = 0.6 * 2, minv = 0.25;
    double s1, c1, d1;
    s21caf_(&v, &minv, &s1, &c1, &d1, &ifail);
    const double u6 = 0.6;
    s21caf_(&u6, &m, &sn, &cn, &dn, &ifail);
    EXPECT_LE(rel(sn, s1 / 2), 4);
    EXPECT_LE(rel(cn, d1), 4);
    EXPECT_LE(rel(dn, c1), 4);
    // The complex functions on the real axis are the real ones with zero imaginary parts.
    const qv_complex z(u6, 0.0);
    const double m3 = 0.3;
    qv_complex zs, zc, zd;
    s21caf_(&u6, &m3, &sn, &cn, &dn, &ifail);
    s21cbf_(&z, &m3, &zs, &zc, &zd, &ifail);
    EXPECT_EQ(zs, qv_complex(sn, 0.0));
    EXPECT_EQ(zc, qv_complex(cn, 0.0));
    EXPECT_EQ(zd, qv_complex(dn, 0.0));
    // sn^2 + cn^2 = 1 off the axis too.
    const qv_complex w(0.7, -0.4);
    s21cbf_(&w, &m3, &zs, &zc, &zd, &ifail);
    EXPECT_LE(std::abs(zs * zs + zc * zc - 1.0) / kEps, 32);
    EXPECT_LE(std::abs(zd * zd + m3 * zs * zs - 1.0) / kEps, 32);
}

// theta_0, theta_3, theta_4 even with period 1; theta_2 even and theta_1 odd,
// both changing sign over 1; q = 0 gives 1 or 0; theta_1 vanishes at integers.
TEST(SpecialPeripheryIdentities, ThetaPeriodicity) {
    for (double q : {0.0, 0.1, 0.5, 0.77, 0.95, 0.9999}) {
        for (double x : {0.0, 0.13, 0.25, 0.4, 0.5, 0.71}) {
            double v[5], shifted[5], neg[5];
            for (int k = 0; k <= 4; ++k) {
                int ifail = 1;
                const double xs = x + 1, xn = -x;
                v[k] = s21ccf_(&k, &x, &q, &ifail);
                EXPECT_EQ(ifail, 0);
                shifted[k] = s21ccf_(&k, &xs, &q, &ifail);
                neg[k] = s21ccf_(&k, &xn, &q, &ifail);
            }
            SCOPED_TRACE("q " + std::to_string(q) + " x " + std::to_string(x));
            const double tol = 64 * kEps * std::max(1.0, std::fabs(v[3]));
            for (int k : {0, 3, 4}) {
                EXPECT_NEAR(shifted[k], v[k], tol) << k;
                EXPECT_EQ(neg[k], v[k]) << k;
            }
            EXPECT_NEAR(shifted[1], -v[1], tol);
            EXPECT_NEAR(shifted[2], -v[2], tol);
            EXPECT_EQ(neg[1], -v[1]);
            EXPECT_EQ(neg[2], v[2]);
            EXPECT_EQ(v[0], v[4]);
            if (q == 0.0) {
                EXPECT_EQ(v[0], 1.0);
                EXPECT_EQ(v[3], 1.0);
                EXPECT_EQ(v[1], 0.0);
                EXPECT_EQ(v[2], 0.0);
            }
        }
        for (double x : {0.0, 1.0, -2.0, 17.0}) {
            const int k = 1;
            int ifail = 1;
            EXPECT_EQ(s21ccf_(&k, &x, &q, &ifail), 0.0);
        }
    }
}

TEST(SpecialPeripheryIdentities, GeneralEllipticIntegral) {
    int ifail = 1;
    const double a = 1.3, b = -0.4;
    // Z = 0 gives 0 for every AKP within the bound.
    for (double akp : {0.0, 0.5, -3.0, 1.8855697175849114e+51}) {
        const qv_complex z0(0.0, 0.0);
        EXPECT_EQ(s21daf_(&z0, &akp, &a, &b, &ifail), qv_complex(0.0, 0.0));
        EXPECT_EQ(ifail, 0);
    }
    // AKP = +-1: ((A + B)/2) arctan z + (A - B) z/(2 (1 + z^2)), after one step.
    for (double akp : {1.0, -1.0}) {
        for (const qv_complex z : {qv_complex(0.4, 0.3), qv_complex(2.0, -1.5), qv_complex(0.0, 0.5)}) {
            const qv_complex want = (a + b) / 2 * std::atan(z) + (a - b) * z / (2.0 * (1.0 + z * z));
            const qv_complex got = s21daf_(&z, &akp, &a, &b, &ifail);
            EXPECT_EQ(ifail, 0);
            EXPECT_LE(std::abs(got - want) / std::abs(want) / kEps, 16) << z;
        }
    }
    // AKP = 0: B arsinh z + (A - B) z/sqrt(1 + z^2), with the signed Im Z.
    const double zero = 0;
    for (const qv_complex z : {qv_complex(0.4, 0.3), qv_complex(0.4, -0.3), qv_complex(3.0, -2.0)}) {
        const qv_complex want = b * std::asinh(z) + (a - b) * z / std::sqrt(1.0 + z * z);
        EXPECT_LE(std::abs(s21daf_(&z, &zero, &a, &b, &ifail) - want) / std::abs(want) / kEps, 16) << z;
    }
    // Any other AKP: a negative Im Z gives the conjugate.
    const double akp = 0.37;
    const qv_complex z(0.8, 1.6);
    const qv_complex zc = std::conj(z);
    EXPECT_EQ(s21daf_(&zc, &akp, &a, &b, &ifail), std::conj(s21daf_(&z, &akp, &a, &b, &ifail)));
}

// ---- special points -----------------------------------------------------

TEST(SpecialPeripheryPoints, DawsonAndW) {
    auto dawson = [](double x) {
        int ifail = 1;
        const double v = s15aff_(&x, &ifail);
        EXPECT_EQ(ifail, 0);
        return v;
    };
    EXPECT_EQ(dawson(0.0), 0.0);
    EXPECT_EQ(dawson(1e-10), 1e-10);
    EXPECT_EQ(dawson(1e9), 0.5 / 1e9);
    EXPECT_EQ(dawson(1e308), 0.0);
    EXPECT_TRUE(std::isnan(dawson(NAN)));
    for (double x : {1e-5, 0.7, 3.9, 4.0, 4.0000001, 17.0, 2e8}) EXPECT_EQ(dawson(-x), -dawson(x)) << x;

    auto w = [](double x, double y, int want_ifail = 0) {
        const qv_complex z(x, y);
        int ifail = 1;
        const qv_complex v = s15ddf_(&z, &ifail);
        EXPECT_EQ(ifail, want_ifail) << x << " " << y;
        return v;
    };
    EXPECT_EQ(w(0, 0), qv_complex(1.0, 0.0));
    EXPECT_EQ(w(5, 0).real(), std::exp(-25.0));
    EXPECT_EQ(w(30, 0).real(), 0.0);   // beyond sqrt(ln(1/sigma)) the fraction's value stays
    for (double x : {0.3, 1.0, 2.5, 6.0, 9.0, 20.0}) {
        const qv_complex v = w(x, 0);
        // to the continued fraction's accuracy (about 14 digits beyond x = 8.72)
        EXPECT_LE(std::fabs(v.imag() - 1.1283791670955126 * dawson(x)) / std::fabs(v.imag()) / kEps, 256) << x;
    }
    EXPECT_EQ(w(-1, 2), std::conj(w(1, 2)));
    // Far right below the axis e^(-z^2) is taken as 0: w(z) = -w(-z).
    const qv_complex far = w(1e200, -1.0);
    const qv_complex mirror = w(-1e200, 1.0);
    EXPECT_NE(far.imag(), 0.0);
    EXPECT_EQ(far, -mirror);
}

TEST(SpecialPeripheryPoints, Fresnel) {
    auto s = [](double x) {
        int ifail = 1;
        return s20acf_(&x, &ifail);
    };
    auto c = [](double x) {
        int ifail = 1;
        return s20adf_(&x, &ifail);
    };
    EXPECT_EQ(s(0.0), 0.0);
    EXPECT_EQ(c(0.0), 0.0);
    EXPECT_EQ(s(1e-200), 0.0);
    EXPECT_LE(rel(s(1e-5), kPi * 1e-15 / 6), 2);
    EXPECT_EQ(c(1e-5), 1e-5);
    EXPECT_NEAR(s(5.0), 0.49919138, 5e-9);
    EXPECT_NEAR(c(5.5), 0.47842141, 5e-9);
    EXPECT_EQ(s(5e9), 0.5);
    EXPECT_EQ(c(-5e9), -0.5);
    EXPECT_NEAR(s(3.0), s(std::nextafter(3.0, 4.0)), 1e-14);
    EXPECT_NEAR(c(3.0), c(std::nextafter(3.0, 4.0)), 1e-14);
    // 300000 drops the g term: within 1e-16 of 1/2 -/+ f cos/x.
    EXPECT_NEAR(s(3e5), 0.5 - std::cos(kPi / 2 * 9e10) / (kPi * 3e5), 1e-15);
    for (double x : {1e-4, 0.5, 2.9, 3.0, 3.1, 77.7, 2.7e5, 1e8}) {
        EXPECT_EQ(s(-x), -s(x)) << x;
        EXPECT_EQ(c(-x), -c(x)) << x;
    }
}

// The vectorised forms give the scalar values bit for bit and touch nothing
// beyond F(N); N = 0 does nothing and N < 0 leaves F alone.
TEST(SpecialPeripheryPoints, VectorisedFresnelIsTheScalar) {
    std::vector<double> x;
    for (int i = 0; i < 400; ++i) x.push_back(std::ldexp(std::sin(i * 1.7) * 1.1, (i % 40) - 10));
    x.push_back(3.0);
    x.push_back(-4.3e9);
    x.push_back(NAN);
    const int n = static_cast<int>(x.size());
    for (auto [vec, sca] : {std::pair{&s20aqf_, &s20acf_}, std::pair{&s20arf_, &s20adf_}}) {
        std::vector<double> f(n + 1, -7.0);
        int ifail = 1;
        vec(&n, x.data(), f.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(f[i], sca(&x[i], &ifail))) << x[i];
        EXPECT_EQ(f[n], -7.0);
        std::vector<double> g(3, -7.0);
        const int zero = 0;
        ifail = 1;
        vec(&zero, x.data(), g.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(g, std::vector<double>(3, -7.0));
    }
}

TEST(SpecialPeripheryPoints, LegendreFormCorners) {
    int ifail = 1;
    const double zero = 0, half_pi = 3.141592653589793 * 0.5, one = 1, m = 0.4, n = 0.3;
    EXPECT_EQ(s21bef_(&zero, &m, &ifail), 0.0);
    EXPECT_EQ(s21bff_(&zero, &m, &ifail), 0.0);
    EXPECT_EQ(s21bgf_(&n, &zero, &m, &ifail), 0.0);
    EXPECT_EQ(ifail, 0);
    ifail = 1;
    EXPECT_EQ(s21bff_(&half_pi, &one, &ifail), 1.0);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(s21bjf_(&one, &ifail), 1.0);
    EXPECT_EQ(ifail, 0);
    const double mneg = -3.0;
    EXPECT_LE(rel(s21bef_(&half_pi, &mneg, &ifail), s21bhf_(&mneg, &ifail)), 2);
    EXPECT_LE(rel(s21bff_(&half_pi, &mneg, &ifail), s21bjf_(&mneg, &ifail)), 2);
}

// ---- failure exits ------------------------------------------------------

struct Failing {
    const char* name;
    std::function<double()> call;   // calls the entry with IFAIL = -1 held in `ifail`
    int ifail;
    double value;
    Lines message;
};

int g_ifail;

TEST(SpecialPeripheryFailures, MessagesValuesAndIfail) {
    static const double neg = -1.5, zero = 0, one = 1, two = 2, half_pi = kPi * 0.5, big = 4e202, tiny = 1e-300;
    const std::vector<Failing> cases = {
        {"S21BAF", [] { return s21baf_(&neg, &one, &g_ifail); }, 1, 0.0,
         {" ** On entry, X =  -0.15000E+01.", " ** Constraint: X >= 0."}},
        {"S21BAF", [] { return s21baf_(&one, &zero, &g_ifail); }, 2, 0.0,
         {" ** On entry, Y = 0.", " ** Constraint: Y /= 0."}},
        {"S21BBF", [] { return s21bbf_(&one, &neg, &two, &g_ifail); }, 1, 0.0,
         {" ** On entry, X =   0.10000E+01, Y =  -0.15000E+01 and Z =   0.20000E+01.",
          " ** Constraint: X >= 0 and Y >= 0 and Z >= 0."}},
        {"S21BBF", [] { return s21bbf_(&zero, &two, &zero, &g_ifail); }, 2, 0.0,
         {" ** On entry, X =   0.00000E+00, Y =   0.20000E+01 and Z =   0.00000E+00.",
          " ** Constraint: at most one of X, Y and Z is 0."}},
        {"S21BCF", [] { return s21bcf_(&zero, &zero, &one, &g_ifail); }, 1, 0.0,
         {" ** On entry, X and Y are both 0.", " ** Constraint: at most one of X and Y is 0."}},
        {"S21BCF", [] { return s21bcf_(&one, &neg, &one, &g_ifail); }, 1, 0.0,
         {" ** On entry, X =   0.10000E+01 and Y =  -0.15000E+01.", " ** Constraint: X >= 0 and Y >= 0."}},
        {"S21BCF", [] { return s21bcf_(&one, &one, &zero, &g_ifail); }, 2, 0.0,
         {" ** On entry, Z =   0.00000E+00.", " ** Constraint: Z > 0."}},
        {"S21BCF", [] { return s21bcf_(&tiny, &tiny, &one, &g_ifail); }, 3, 0.0,
         {" ** On entry, L =   0.15830-204, X =   0.10000-299 and Y =   0.10000-299,", " ** Z =   0.10000E+01.",
          " ** Constraint: Z >= L and (X >= L or Y >= L)."}},
        {"S21BCF", [] { return s21bcf_(&one, &big, &one, &g_ifail); }, 4, 0.0,
         {" ** On entry, U =   0.37650+203, X =   0.10000E+01, Y =   0.40000+203", " ** and Z =   0.10000E+01.",
          " ** Constraint: X < U and Y < U and Z < U."}},
        {"S21BDF", [] { return s21bdf_(&one, &two, &one, &zero, &g_ifail); }, 2, 0.0,
         {" ** On entry, R = 0.", " ** Constraint: R /= 0."}},
        {"S21BDF", [] { return s21bdf_(&zero, &zero, &one, &one, &g_ifail); }, 1, 0.0,
         {" ** On entry, X =   0.00000E+00, Y =   0.00000E+00 and Z =   0.10000E+01.",
          " ** Constraint: at most one of X, Y and Z is 0."}},
        {"S21BDF", [] { return s21bdf_(&one, &two, &one, &big, &g_ifail); }, 4, 0.0,
         {" ** On entry, U =   0.14070+103, R =   0.40000+203, X =   0.10000E+01,",
          " ** Y =   0.20000E+01 and Z =   0.10000E+01.",
          " ** Constraint: abs(R) <= U and X <= U and Y <= U and Z <= U."}},
        {"S21BEF", [] { return s21bef_(&neg, &one, &g_ifail); }, 1, 0.0,
         {" ** On entry, PHI =  -0.15000E+01.", " ** Constraint: 0 <= PHI <= pi/2.",
          " ** On soft failure, the routine returns zero."}},
        {"S21BEF", [] { return s21bef_(&half_pi, &two, &g_ifail); }, 2, 0.0,
         {" ** On entry, PHI =   0.15708E+01 and DM =   0.20000E+01;", " ** the integral is undefined.",
          " ** Constraint: DM*sin**2(PHI) <= 1.0.", " ** On soft failure, the routine returns zero."}},
        {"S21BEF", [] { return s21bef_(&half_pi, &one, &g_ifail); }, 3, kMaxDouble,
         {" ** On entry, sin(PHI) = 1 and DM = 1.0;", " ** the integral is infinite.",
          " ** On soft failure, the routine returns the largest machine number", " ** (see X02ALF)."}},
        {"S21BFF", [] { return s21bff_(&two, &one, &g_ifail); }, 1, 0.0,
         {" ** On entry, PHI =   0.20000E+01.", " ** Constraint: 0 <= PHI <= pi/2."}},
        {"S21BGF", [] { return s21bgf_(&one, &half_pi, &one, &g_ifail); }, 3, kMaxDouble,
         {" ** On entry, sin(PHI) = 1 and DM = 1.0; the integral is infinite."}},
        {"S21BGF", [] { return s21bgf_(&one, &half_pi, &zero, &g_ifail); }, 4, kMaxDouble,
         {" ** On entry, PHI =   0.15708E+01 and DN =   0.10000E+01;", " ** the integral is infinite.",
          " ** Constraint: DN*sin**2(PHI) /= 1.0."}},
        {"S21BGF", [] { return s21bgf_(&one, &two, &zero, &g_ifail); }, 1, 0.0,
         {" ** On entry, PHI =   0.20000E+01.", " ** Constraint: 0 <= PHI <= (pi/2)."}},
        {"S21BHF", [] { return s21bhf_(&one, &g_ifail); }, 2, kMaxDouble,
         {" ** On entry, DM = 1.0; the integral is infinite.",
          " ** On soft failure, the routine returns the largest machine number", " ** (see X02ALF)."}},
        {"S21BHF", [] { return s21bhf_(&two, &g_ifail); }, 1, 0.0,
         {" ** On entry, DM =   0.20000E+01; the integral is undefined.", " ** Constraint: DM < 1.0.",
          " ** On soft failure, the routine returns zero."}},
        {"S21BJF", [] { return s21bjf_(&two, &g_ifail); }, 1, 0.0,
         {" ** On entry, DM =   0.20000E+01; the integral is undefined.", " ** Constraint: DM <= 1.0."}},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.message[0]);
        g_ifail = -1;
        double got = -7;
        const std::string out = capture_stdout([&] { got = c.call(); });
        EXPECT_EQ(g_ifail, c.ifail);
        EXPECT_EQ(got, c.value);
        EXPECT_EQ(lines(out), with_exit(c.message, c.name, c.ifail));
    }
}

TEST(SpecialPeripheryFailures, OutputsOnFailure) {
    // Jacobian functions: zero outputs on every failure.
    double sn = 7, cn = 7, dn = 7;
    int ifail = -1;
    const double big_u = 1e154, m = 0.5, tiny_u = 1e-160, big_m = 1e160;
    std::string out = capture_stdout([&] { s21caf_(&big_u, &m, &sn, &cn, &dn, &ifail); });
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(sn + cn + dn, 0.0);
    EXPECT_EQ(lines(out), with_exit({" ** On entry, abs(U) is too large: abs(U) =   0.10000+155",
                                     " ** it must be less than   0.67039+154."},
                                    "S21CAF", 1));
    ifail = -1;
    out = capture_stdout([&] { s21caf_(&tiny_u, &big_m, &sn, &cn, &dn, &ifail); });
    EXPECT_EQ(ifail, 2);
    EXPECT_EQ(lines(out),
              with_exit({" ** On entry, abs(M) is too large when used in conjunction with the supplied",
                         " ** argument U: abs(M) =   0.10000+161 it must be less than   0.67039+154."},
                        "S21CAF", 2));

    qv_complex zs(7, 7), zc(7, 7), zd(7, 7);
    struct CCase {
        qv_complex z;
        double ak2;
        Lines message;
    };
    const std::vector<CCase> ccases = {
        {{1, 1}, -0.5, {" ** On entry, AK2 =  -0.50000E+00.", " ** Constraint: AK2 >= 0.0."}},
        {{1, 1}, 1.5, {" ** On entry, AK2 =   0.15000E+01.", " ** Constraint: AK2 <= 1.0."}},
        {{-1e155, 1}, 0.5,
         {" ** On entry, abs(real(Z)) is too large: abs(real(Z)) =   0.10000+156.",
          " ** It must be less than   0.67039+154."}},
        {{1, -1e155}, 0.5,
         {" ** On entry, abs(aimag(Z)) is too large: abs(aimag(Z)) =   0.10000+156.",
          " ** It must be less than   0.67039+154."}},
    };
    for (const CCase& c : ccases) {
        ifail = -1;
        out = capture_stdout([&] { s21cbf_(&c.z, &c.ak2, &zs, &zc, &zd, &ifail); });
        EXPECT_EQ(ifail, 1);
        EXPECT_EQ(zs + zc + zd, qv_complex(0, 0));
        EXPECT_EQ(lines(out), with_exit(c.message, "S21CBF", 1));
    }

    struct TCase {
        int k;
        double q;
        Lines message;
    };
    const std::vector<TCase> tcases = {
        {-1, 0.5, {" ** On entry, K =               -1.", " ** Constraint: K >= 0."}},
        {5, 0.5, {" ** On entry, K =                5.", " ** Constraint: K <= 4."}},
        {0, -0.5, {" ** On entry, Q =  -0.50000E+00.", " ** Constraint: Q >= 0.0."}},
        {0, 1.0, {" ** On entry, Q =   0.10000E+01.", " ** Constraint: Q < 1.0."}},
    };
    for (const TCase& c : tcases) {
        ifail = -1;
        const double x = 0.3;
        double v = -7;
        out = capture_stdout([&] { v = s21ccf_(&c.k, &x, &c.q, &ifail); });
        EXPECT_EQ(ifail, 1);
        EXPECT_EQ(v, 0.0);
        EXPECT_EQ(lines(out), with_exit(c.message, "S21CCF", 1));
    }

    // The general integral: the bound is accepted, beyond it and Re Z < 0 fail.
    const double bound = 1.8855697175849114e+51, a = 1, b = 1;
    const double over = std::nextafter(bound, INFINITY), akp = 0.5;
    qv_complex z(bound, -bound);
    ifail = -1;
    (void)s21daf_(&z, &akp, &a, &b, &ifail);
    EXPECT_EQ(ifail, 0);
    ifail = -1;
    z = qv_complex(-1.0, 0.0);
    qv_complex v(7, 7);
    out = capture_stdout([&] { v = s21daf_(&z, &akp, &a, &b, &ifail); });
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(v, qv_complex(0, 0));
    EXPECT_EQ(lines(out), with_exit({" ** On entry, real(Z) < 0.0: real(Z) =  -0.10000E+01."}, "S21DAF", 1));
    ifail = -1;
    z = qv_complex(1.0, 0.0);
    out = capture_stdout([&] { v = s21daf_(&z, &over, &a, &b, &ifail); });
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(lines(out), with_exit({" ** On entry, abs(AKP) is too large: abs(AKP) =   0.18856E+52.",
                                     " ** It must not exceed   0.18856E+52."},
                                    "S21DAF", 1));
}

TEST(SpecialPeripheryFailures, ScaledComplexErfc) {
    struct Case {
        qv_complex z;
        int ifail;
        Lines message;
    };
    const std::vector<Case> cases = {
        {{1, -30}, 3,
         {" ** Both real and imaginary parts of result overflow when entered with",
          " ** argument Z = (  0.10000E+01, -0.30000E+02)."}},
        {{0, -1e200}, 5,
         {" ** Result has no precision when entered with", " ** argument Z = (  0.00000E+00, -0.10000+201)."}},
        // e^(-z^2) = e^900 (cos 0, sin 0): only the real part overflows.
        {{0, -30}, 1,
         {" ** Real part of result overflows when entered with", " ** argument Z = (  0.00000E+00, -0.30000E+02)."}},
        // 2xy = 2e8 is beyond the exponential's half-precision limit.
        {{1e4, -1e4}, 4,
         {" ** Result has less than half precision when entered with",
          " ** argument Z = (  0.10000E+05, -0.10000E+05)."}},
    };
    for (const Case& c : cases) {
        int ifail = -1;
        qv_complex v;
        const std::string out = capture_stdout([&] { v = s15ddf_(&c.z, &ifail); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(lines(out), with_exit(c.message, "S15DDF", c.ifail));
        if (c.ifail == 5) EXPECT_EQ(v, qv_complex(0, 0));
        if (c.ifail == 3) EXPECT_EQ(std::fabs(v.real()) + std::fabs(v.imag()), 2 * 4.494232837155789E307);
        if (c.ifail == 1) EXPECT_EQ(v.real(), 4.494232837155789E307);
        if (c.ifail == 4) EXPECT_TRUE(std::isfinite(v.real()) && std::isfinite(v.imag()));
    }
}

// The order and degree checks of the Legendre functions, in their order;
// P stays as the caller passed it.
TEST(SpecialPeripheryFailures, LegendreFunctionChecks) {
    struct Case {
        int mode;
        double x;
        int m, nl;
        Lines message;
    };
    const std::vector<Case> cases = {
        {0, 0.5, 1, 1, {" ** On entry, MODE =                0.", " ** Constraint: MODE >= 1."}},
        {3, 0.5, 1, 1, {" ** On entry, MODE =                3.", " ** Constraint: MODE <= 2."}},
        {1, 1.0000000000000002, 1, 1, {" ** On entry, abs(X) =   0.10000E+01.", " ** Constraint: abs(X) <= 1.0."}},
        {1, 0.5, 0, -1, {" ** On entry, NL =               -1.", " ** Constraint: when abs(M) = 0, NL >= 0."}},
        {1, 0.5, 0, 101, {" ** On entry, NL =              101.", " ** Constraint: when abs(M) = 0, NL <= 100."}},
        {1, 0.5, -2, -1, {" ** On entry, NL =               -1.", " ** Constraint: when abs(M) /= 0, NL >= 0."}},
        {1, 0.5, 28, 0, {" ** On entry, abs(M) =               28.", " ** Constraint: abs(M) <= 27."}},
        // |M| of the most negative integer is formed without overflow.
        {1, 0.5, -2147483647 - 1, 0,
         {" ** On entry, abs(M) =       2147483648.", " ** Constraint: abs(M) <= 27."}},
        {1, 0.5, 3, 2147483647,
         {" ** On entry, NL =       2147483647 and abs(M) =                3.", " ** Constraint: NL+abs(M) <= 55."}},
        {1, 0.5, -27, 29,
         {" ** On entry, NL =               29 and abs(M) =               27.", " ** Constraint: NL+abs(M) <= 55."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message[0]);
        std::vector<double> p(4, -7.0);
        int ifail = -1;
        const std::string out = capture_stdout([&] { s22aaf_(&c.mode, &c.x, &c.m, &c.nl, p.data(), &ifail); });
        EXPECT_EQ(ifail, 1);
        EXPECT_EQ(p, std::vector<double>(4, -7.0));
        EXPECT_EQ(lines(out), with_exit(c.message, "S22AAF", 1));
    }
    // The limits themselves are accepted.
    std::vector<double> p(102);
    for (auto [m, nl] : {std::pair{27, 28}, std::pair{0, 100}, std::pair{-27, 28}}) {
        const int mode = 2;
        const double x = 0.3;
        int ifail = 1;
        s22aaf_(&mode, &x, &m, &nl, p.data(), &ifail);
        EXPECT_EQ(ifail, 0) << m << " " << nl;
    }
}

// N < 0: error 1, F untouched; a count wider than the record's 5 columns is
// shown as it is.
TEST(SpecialPeripheryFailures, VectorisedFresnelCount) {
    for (int n : {-1, -1234567}) {
        std::vector<double> f(3, -7.0);
        const double x[3] = {1, 2, 3};
        int ifail = -1;
        const std::string out = capture_stdout([&] { s20aqf_(&n, x, f.data(), &ifail); });
        EXPECT_EQ(ifail, 1);
        EXPECT_EQ(f, std::vector<double>(3, -7.0));
        char line[100];
        std::snprintf(line, sizeof line, " ** On entry, N = %16d.", n);
        EXPECT_EQ(lines(out), with_exit({line, " ** Constraint: N >= 0."}, "S20AQF", 1));
    }
    const int n = -2;
    double f = -7;
    const double x = 1;
    int ifail = 1;
    s20arf_(&n, &x, &f, &ifail);
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(f, -7.0);
}

TEST(SpecialPeripheryProtocol, CannotFailAndTrace) {
    // Routines that cannot fail set IFAIL to 0 whatever it held.
    const double x = 0.5;
    int ifail = 77;
    s15aff_(&x, &ifail);
    EXPECT_EQ(ifail, 0);
    ifail = -1;
    s20acf_(&x, &ifail);
    EXPECT_EQ(ifail, 0);
    ifail = 3;
    s20adf_(&x, &ifail);
    EXPECT_EQ(ifail, 0);

    auto traced = [](const std::function<void()>& f) {
        qv::testing::TraceOn on;
        return lines(capture_stdout(f));
    };
    auto names = [](const Lines& ls) {
        Lines got;
        int blocks = 0;
        for (const std::string& l : ls) {
            if (l.find("Arguments on ") != std::string::npos && ++blocks > 2) break;
            if (l.size() > 49 && l[49] == ':' && l[4] != ' ') got.push_back(l.substr(4, l.find_first_of(" (", 4) - 4));
        }
        return got;
    };
    const double u = 0.3, m = 0.4;
    double sn, cn, dn;
    ifail = 1;
    Lines ls = traced([&] { s21caf_(&u, &m, &sn, &cn, &dn, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"U", "M", "U", "M", "SN", "CN", "DN", "ERRBUF", "IFAIL"}));
    const double dn3 = 0.2, phi = 0.7;
    ls = traced([&] { s21bgf_(&dn3, &phi, &m, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"DN", "PHI", "DM", "S21BGFT", "DN", "PHI", "DM", "ERRBUF", "IFAIL"}));
    const int k = 3;
    ls = traced([&] { s21ccf_(&k, &u, &m, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"K", "X", "Q", "S21CCFT", "K", "X", "Q", "ERRBUF", "IFAIL"}));
    ls = traced([&] { s20acf_(&u, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"X", "S20ACFT", "X"}));
    const int mode = 1, mm = 1, nl = 2;
    double p[3];
    ls = traced([&] { s22aaf_(&mode, &u, &mm, &nl, p, &ifail); });
    // Arrays show their first and last elements at trace level 1.
    EXPECT_EQ(names(ls), (Lines{"MODE", "X", "M", "NL", "MODE", "X", "M", "NL", "P", "P", "ERRBUF", "IFAIL"}));
    const int n = 3;
    const double xs[3] = {0.1, 0.2, 0.3};
    double f[3];
    ls = traced([&] { s20aqf_(&n, xs, f, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"N", "X", "X", "N", "X", "X", "F", "F", "ERRBUF", "IFAIL"}));
    const qv_complex z(0.5, -0.5);
    ls = traced([&] { s15ddf_(&z, &ifail); });
    EXPECT_EQ(names(ls), (Lines{"Z", "S15DDFT", "Z", "ERRBUF", "IFAIL"}));
}

}  // namespace

namespace {

// IFAIL = 0: a failure that returns a usable value still ends the process
// after its message.
TEST(SpecialPeripheryFailures, HardFailureStops) {
    auto call = [] {
        dup2(2, 1);   // unit 6 into the checked stream
        const double one = 1;
        int ifail = 0;
        s21bhf_(&one, &ifail);
    };
    EXPECT_EXIT(call(), ::testing::ExitedWithCode(0),
                "\\(see X02ALF\\)\\.\n"
                " \\*\\* ABNORMAL EXIT from QEV Library routine S21BHF: IFAIL =     2\n"
                " \\*\\* QEV hard failure - execution terminated");
}

}  // namespace
