// Plane rotations, 2 by 2 triangular singular values, and the reductions of
// band matrices to tridiagonal and bidiagonal form: exact tables, defining
// relations on random and extreme data, residuals of the reductions against
// the vendor's results, the parallel reductions against the serial ones, and
// the argument checks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f08_band.h"
#include "qorvex/f08_tri.h"
#include "qorvex/services.h"
#include "qv/vendor_bandred.hpp"

namespace {

using cplx = std::complex<double>;
using qv::testing::Rng;
constexpr double kEps = 0x1p-53;
constexpr double kInf = std::numeric_limits<double>::infinity();

double cabs2(double x) { return std::fabs(x); }
double cabs2(cplx x) { return std::abs(x); }
double conjv(double x) { return x; }
cplx conjv(cplx x) { return std::conj(x); }
template <class T> T rnd(Rng& r) { return r.value<T>(); }

void set_threads(int t) { w01aatn_(&t); }

// ---- real rotations ------------------------------------------------------------

TEST(RealRotationVector, TableOfCases) {
    struct Case {
        double f, g, x, y, c;
    };
    const Case cases[] = {{0, 5, 5, 1, 0}, {3, -4, -5, 0.8, -0.6}, {-7, 0, -7, 0, 1}, {4, 3, 5, 0.6, 0.8}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.f);
        int n = 1, one = 1;
        double x = k.f, y = k.g, c = 9;
        f08hezn_(&n, &x, &one, &y, &one, &c, &one);
        EXPECT_EQ(x, k.x);
        EXPECT_NEAR(y, k.y, 2 * kEps);
        EXPECT_NEAR(c, k.c, 2 * kEps);
    }
}

TEST(RealRotationVector, StridedRelationsAndApplication) {
    Rng rng(3);
    const int n = 7, ix = 2, iy = 3, ic = 4;
    std::vector<double> x(n * ix), y(n * iy), c(n * ic), x0, y0;
    for (double& v : x) v = rng.symmetric() * 1e3;
    for (double& v : y) v = rng.symmetric() * 1e-3;
    y[0] = 0.0;
    x0 = x, y0 = y;
    int nn = n, a = ix, b = iy, cc = ic;
    f08hezn_(&nn, x.data(), &a, y.data(), &b, c.data(), &cc);
    std::vector<double> s(n * ic);
    for (int i = 0; i < n; ++i) {
        const double cs = c[i * ic], sn = y[i * iy], f = x0[i * ix], g = y0[i * iy];
        s[i * ic] = sn;
        EXPECT_NEAR(cs * cs + sn * sn, 1.0, 4 * kEps);
        EXPECT_NEAR(cs * f + sn * g, x[i * ix], 4 * kEps * std::fabs(x[i * ix]));
        EXPECT_NEAR(-sn * f + cs * g, 0.0, 4 * kEps * std::fabs(x[i * ix]));
    }
    // Applying the generated rotations to the original pairs gives (R, 0).
    std::vector<double> u = x0, v = y0;
    f08heyn_(&nn, u.data(), &a, v.data(), &b, c.data(), s.data(), &cc);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(u[i * ix], x[i * ix], 4 * kEps * std::fabs(x[i * ix]));
        EXPECT_NEAR(v[i * iy], 0.0, 4 * kEps * std::fabs(x[i * ix]));
        if (i + 1 < n) EXPECT_EQ(u[i * ix + 1], x0[i * ix + 1]);  // the gaps are untouched
    }
}

TEST(RealTwoSidedRotation, MatchesLALtAndTheSpecialRotations) {
    Rng rng(5);
    const int n = 5, one = 1;
    std::vector<double> x(n), y(n), z(n), c(n), s(n);
    for (int i = 0; i < n; ++i) {
        x[i] = rng.symmetric(), y[i] = rng.symmetric(), z[i] = rng.symmetric();
        const double t = rng.uniform() * 6.3;
        c[i] = std::cos(t), s[i] = std::sin(t);
    }
    c[0] = 1, s[0] = 0, c[1] = 0, s[1] = 1;
    auto x0 = x, y0 = y, z0 = z;
    int nn = n;
    f08hexn_(&nn, x.data(), y.data(), z.data(), &one, c.data(), s.data(), &one);
    EXPECT_EQ(x[0], x0[0]);
    EXPECT_EQ(y[0], y0[0]);
    EXPECT_EQ(z[0], z0[0]);
    EXPECT_EQ(x[1], y0[1]);
    EXPECT_EQ(y[1], x0[1]);
    EXPECT_EQ(z[1], -z0[1]);
    for (int i = 2; i < n; ++i) {
        // L A L^T with L = [c s; -s c].
        const double a = x0[i], b = z0[i], d = y0[i], cc = c[i], ss = s[i];
        const double l11 = cc * a + ss * b, l12 = cc * b + ss * d, l21 = -ss * a + cc * b, l22 = -ss * b + cc * d;
        EXPECT_NEAR(x[i], l11 * cc + l12 * ss, 8 * kEps);
        EXPECT_NEAR(z[i], -l11 * ss + l12 * cc, 8 * kEps);
        EXPECT_NEAR(y[i], -l21 * ss + l22 * cc, 8 * kEps);
    }
    nn = 0;
    double sentinel = 42;
    f08hexn_(&nn, &sentinel, &sentinel, &sentinel, &one, c.data(), s.data(), &one);
    f08heyn_(&nn, &sentinel, &one, &sentinel, &one, c.data(), s.data(), &one);
    EXPECT_EQ(sentinel, 42);
}

TEST(RealRotation, InfiniteInputReturns) {
    for (const double f : {kInf, -kInf, 1.0}) {
        const double g = f == 1.0 ? kInf : 2.0;
        double cs, sn, r;
        f08hewn_(&f, &g, &cs, &sn, &r);
        EXPECT_FALSE(std::isfinite(r) && std::isfinite(cs) && std::isfinite(sn));
    }
}

// ---- complex rotations -----------------------------------------------------------

void check_relations(cplx f, cplx g, double cs, cplx sn, cplx r, double tol) {
    const double scale = std::max(std::abs(f), std::abs(g));
    EXPECT_GE(cs, 0.0);
    EXPECT_NEAR(cs * cs + std::norm(sn), 1.0, tol);
    // (the floor covers products that fall below the subnormal range)
    EXPECT_LE(std::abs(cs * f + sn * g - r), tol * scale + 1e-320);
    EXPECT_LE(std::abs(-std::conj(sn) * f + cs * g), tol * scale + 1e-320);
    EXPECT_NEAR(std::abs(r), scale == 0 ? 0 : std::hypot(std::abs(f), std::abs(g)), tol * scale);
}

TEST(ComplexRotation, TableOfCases) {
    struct Case {
        cplx f, g;
        double cs;
        cplx sn, r;
    };
    const double tiny = 1e-300;
    const Case cases[] = {
        {{0, 0}, {0, 0}, 1, {0, 0}, {0, 0}},
        {{3, 4}, {0, 0}, 1, {0, 0}, {3, 4}},
        {{0, 0}, {3, 4}, 0, {0.6, -0.8}, {5, 0}},
        {{tiny, -tiny}, {0, 0}, 1, {0, 0}, {tiny, -tiny}},      // early return
        {{1e300, 3e299}, {0, 0}, 1, {0, 0}, {1e300, 3e299}},    // common case, F2S = 1
        {{0, 0}, {0, -2e-310}, 0, {0, 1}, {2e-310, 0}},          // subnormal G
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.f);
        double cs;
        cplx sn, r;
        f08hswn_(&k.f, &k.g, &cs, &sn, &r);
        EXPECT_EQ(cs, k.cs);
        EXPECT_NEAR(sn.real(), k.sn.real(), 2 * kEps);
        EXPECT_NEAR(sn.imag(), k.sn.imag(), 2 * kEps);
        EXPECT_EQ(r, k.r);
    }
}

TEST(ComplexRotation, RelationsOnRandomGradedAndExtremeData) {
    Rng rng(17);
    const double scales[] = {1.0, 1e300, 1e-300, 1e-310, 1e150, 1e-160};
    for (double sf : scales)
        for (double sg : scales)
            for (int rep = 0; rep < 4; ++rep) {
                const cplx f = rng.value<cplx>() * sf, g = rng.value<cplx>() * sg;
                SCOPED_TRACE(sf);
                SCOPED_TRACE(sg);
                double cs;
                cplx sn, r;
                f08hswn_(&f, &g, &cs, &sn, &r);
                // Products of the relation with a subnormal operand lose digits.
                const double tol = (std::min(sf, sg) < 1e-300 && sf != sg) ? 1e-6 : 16 * kEps;
                check_relations(f, g, cs, sn, r, tol);
                if (std::abs(f) != 0) {  // R keeps the phase of F
                    EXPECT_NEAR(std::arg(r), std::arg(f), 1e-12);
                }
            }
}

TEST(ComplexRotation, VectorFormAgreesAndInfiniteInputReturns) {
    Rng rng(19);
    const int n = 6, ix = 2, iy = 1, ic = 3;
    std::vector<cplx> x(n * ix), y(n * iy);
    std::vector<double> c(n * ic);
    for (auto& v : x) v = rng.value<cplx>();
    for (auto& v : y) v = rng.value<cplx>();
    auto x0 = x, y0 = y;
    int nn = n, a = ix, b = iy, cc = ic;
    f08hszn_(&nn, x.data(), &a, y.data(), &b, c.data(), &cc);
    for (int i = 0; i < n; ++i) {
        double cs;
        cplx sn, r;
        f08hswn_(&x0[i * ix], &y0[i * iy], &cs, &sn, &r);
        EXPECT_EQ(cs, c[i * ic]);
        EXPECT_EQ(sn, y[i * iy]);
        EXPECT_EQ(r, x[i * ix]);
    }
    const cplx fin(1, 2), inf(kInf, 0);
    double cs;
    cplx sn, r;
    f08hswn_(&inf, &fin, &cs, &sn, &r);  // returns
    f08hswn_(&fin, &inf, &cs, &sn, &r);
    SUCCEED();
}

TEST(ComplexRotationApply, PairsAndTwoSidedHermitianBlocks) {
    Rng rng(23);
    const int n = 5, one = 1;
    std::vector<cplx> x(n), y(n), z(n), s(n);
    std::vector<double> c(n);
    for (int i = 0; i < n; ++i) {
        x[i] = cplx(rng.symmetric(), 7.0), y[i] = cplx(rng.symmetric(), -3.0), z[i] = rng.value<cplx>();
        const cplx f = rng.value<cplx>(), g = rng.value<cplx>();
        cplx r;
        f08hswn_(&f, &g, &c[i], &s[i], &r);
    }
    c[0] = 1, s[0] = 0;
    auto x0 = x, y0 = y, z0 = z;
    int nn = n;
    f08hsxn_(&nn, x.data(), y.data(), z.data(), &one, c.data(), s.data(), &one);
    EXPECT_EQ(x[0], cplx(x0[0].real(), 0));
    EXPECT_EQ(y[0], cplx(y0[0].real(), 0));
    EXPECT_EQ(z[0], z0[0]);
    for (int i = 1; i < n; ++i) {
        // L A L^H with A = [x z; conj(z) y] (real diagonal), L = [c conj(s); -s c].
        const double cc = c[i];
        const cplx ss = s[i], a11 = x0[i].real(), a12 = z0[i], a21 = std::conj(z0[i]), a22 = y0[i].real();
        const cplx l11 = cc, l12 = std::conj(ss), l21 = -ss, l22 = cc;
        const cplx b11 = l11 * a11 + l12 * a21, b12 = l11 * a12 + l12 * a22, b21 = l21 * a11 + l22 * a21,
                   b22 = l21 * a12 + l22 * a22;
        const cplx r11 = b11 * std::conj(l11) + b12 * std::conj(l12), r12 = b11 * std::conj(l21) + b12 * std::conj(l22),
                   r22 = b21 * std::conj(l21) + b22 * std::conj(l22);
        EXPECT_EQ(x[i].imag(), 0.0);
        EXPECT_EQ(y[i].imag(), 0.0);
        EXPECT_NEAR(x[i].real(), r11.real(), 16 * kEps);
        EXPECT_NEAR(y[i].real(), r22.real(), 16 * kEps);
        EXPECT_LE(std::abs(z[i] - r12), 16 * kEps);
    }
    // Pairs: X := c x + s y, Y := c y - conj(s) x.
    std::vector<cplx> u = x0, v = y0;
    f08hsyn_(&nn, u.data(), &one, v.data(), &one, c.data(), s.data(), &one);
    for (int i = 0; i < n; ++i) {
        EXPECT_LE(std::abs(u[i] - (c[i] * x0[i] + s[i] * y0[i])), 8 * kEps);
        EXPECT_LE(std::abs(v[i] - (c[i] * y0[i] - std::conj(s[i]) * x0[i])), 8 * kEps);
    }
}

// ---- 2 by 2 singular values --------------------------------------------------------

TEST(TwoByTwo, TableOfCases) {
    struct Case {
        double f, g, h, smin, smax;
    };
    const Case cases[] = {
        {0, -3, 0, 0, 3},          // F = H = 0
        {0, 3, 4, 0, 5},           // one diagonal zero: SSMIN exactly 0
        {2, 0, -3, 2, 3},          // diagonal
        {1e-170, 1e170, 1e-170, 0, 1e170},  // FHMX/GA underflows
        {1, 1e20, 1, 1e-20, 1e20}, // G very large
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.g);
        double smin, smax;
        f08mexn_(&k.f, &k.g, &k.h, &smin, &smax);
        if (k.smin == 0.0)
            EXPECT_EQ(smin, 0.0);
        else
            EXPECT_NEAR(smin, k.smin, 2 * kEps * k.smin);
        EXPECT_NEAR(smax, k.smax, 2 * kEps * k.smax);
    }
    // G = 0 with |H| > |F|: the exchange.
    const double f = 1, g = 0, h = -5;
    double smin, smax, snr, csr, snl, csl;
    f08meyn_(&f, &g, &h, &smin, &smax, &snr, &csr, &snl, &csl);
    EXPECT_EQ(std::fabs(smax), 5.0);
    EXPECT_EQ(std::fabs(smin), 1.0);
    EXPECT_EQ(csl, 0.0);
    EXPECT_EQ(snl, 1.0);
    EXPECT_EQ(csr, 0.0);
    EXPECT_EQ(snr, 1.0);
}

TEST(TwoByTwo, SignsComeFromSignBitsOfTheArguments) {
    const double one = 1.0, pz = 0.0, nz = -0.0, two = 2.0;
    double smin, smax, snr, csr, snl, csl;
    f08meyn_(&two, &pz, &nz, &smin, &smax, &snr, &csr, &snl, &csl);
    EXPECT_EQ(smax, 2.0);
    EXPECT_TRUE(std::signbit(smin));  // H = -0 counts as negative
    f08meyn_(&two, &pz, &pz, &smin, &smax, &snr, &csr, &snl, &csl);
    EXPECT_FALSE(std::signbit(smin));
    const double big = 1e20;
    f08meyn_(&one, &big, &one, &smin, &smax, &snr, &csr, &snl, &csl);
    EXPECT_EQ(std::fabs(smax), big);
}

TEST(TwoByTwo, IdentityWithTheRotationsOnRandomGradedAndExtremeData) {
    Rng rng(29);
    const double scales[] = {1.0, 1e300, 1e-300, 1e-310, 1e10, 1e-10};
    int cases = 0;
    for (double sf : scales)
        for (double sg : scales)
            for (double sh : scales)
                for (int rep = 0; rep < 2; ++rep) {
                    const double f = rng.symmetric() * sf, g = rng.symmetric() * sg, h = rng.symmetric() * sh;
                    double smin, smax, snr, csr, snl, csl, amin, amax;
                    f08meyn_(&f, &g, &h, &smin, &smax, &snr, &csr, &snl, &csl);
                    f08mexn_(&f, &g, &h, &amin, &amax);
                    const double big = std::max({std::fabs(f), std::fabs(g), std::fabs(h)});
                    if (!std::isfinite(big * 4) || big < 1e-290) continue;  // products below would leave the range
                    ++cases;
                    SCOPED_TRACE(f);
                    SCOPED_TRACE(g);
                    SCOPED_TRACE(h);
                    EXPECT_NEAR(csl * csl + snl * snl, 1.0, 8 * kEps);
                    EXPECT_NEAR(csr * csr + snr * snr, 1.0, 8 * kEps);
                    // [csl snl; -snl csl] [f g; 0 h] [csr -snr; snr csr]
                    const double a11 = csl * f, a12 = csl * g + snl * h, a21 = -snl * f, a22 = -snl * g + csl * h;
                    const double b11 = a11 * csr + a12 * snr, b12 = -a11 * snr + a12 * csr,
                                 b21 = a21 * csr + a22 * snr, b22 = -a21 * snr + a22 * csr;
                    const double tol = 32 * kEps * big;
                    EXPECT_NEAR(b11, smax, tol);
                    EXPECT_NEAR(b22, smin, tol);
                    EXPECT_NEAR(b12, 0.0, tol);
                    EXPECT_NEAR(b21, 0.0, tol);
                    EXPECT_NEAR(amax, std::fabs(smax), 8 * kEps * amax);
                    EXPECT_NEAR(amin, std::fabs(smin), 8 * kEps * amax + 1e-300);
                }
    EXPECT_GT(cases, 100);
}

// ---- rotation sequences and plans ------------------------------------------------------

TEST(RotationSequences, BackwardKernelsMatchOneByOne) {
    Rng rng(31);
    for (int nrot : {1, 2, 3, 4, 5, 9}) {
        std::vector<double> c(nrot), s(nrot);
        for (int k = 0; k < nrot; ++k) {
            const double t = rng.uniform() * 6;
            c[k] = std::cos(t), s[k] = std::sin(t);
        }
        std::vector<double> xr[4];
        std::vector<cplx> xc[4];
        for (int v = 0; v < 4; ++v) {
            xr[v].resize(nrot + 1);
            xc[v].resize(nrot + 1);
            for (int i = 0; i <= nrot; ++i) xr[v][i] = rng.symmetric(), xc[v][i] = rng.value<cplx>();
        }
        auto r0 = xr[0];
        auto c0 = xc[0];
        auto keep = xr[3];
        int nv = 3;
        f08jenn_(&nv, &nrot, xr[0].data(), xr[1].data(), xr[2].data(), xr[3].data(), c.data(), s.data());
        f08jsnn_(&nv, &nrot, xc[0].data(), xc[1].data(), xc[2].data(), xc[3].data(), c.data(), s.data());
        EXPECT_EQ(xr[3], keep);  // beyond NV: untouched
        for (int k = nrot - 1; k >= 0; --k) {
            const double t = r0[k + 1];
            r0[k + 1] = c[k] * t + s[k] * r0[k];
            r0[k] = c[k] * r0[k] - s[k] * t;
            const cplx u = c0[k + 1];
            c0[k + 1] = c[k] * u + s[k] * c0[k];
            c0[k] = c[k] * c0[k] - s[k] * u;
        }
        for (int i = 0; i <= nrot; ++i) {
            EXPECT_NEAR(xr[0][i], r0[i], 1e-15);
            EXPECT_LE(std::abs(xc[0][i] - c0[i]), 1e-15);
        }
    }
}

TEST(RotationSequences, ForwardKernelsMatchOneByOne) {
    Rng rng(37);
    for (int k : {1, 4, 7}) {
        std::vector<double> c(k), s(k), x(k + 1), y(k + 1);
        std::vector<cplx> z(k + 1), w(k + 1);
        for (int i = 0; i < k; ++i) {
            const double t = rng.uniform() * 6;
            c[i] = std::cos(t), s[i] = std::sin(t);
        }
        for (int i = 0; i <= k; ++i) x[i] = rng.symmetric(), z[i] = rng.value<cplx>();
        y = x, w = z;
        int nv = 1;
        f08jemn_(&nv, &k, x.data(), nullptr, nullptr, nullptr, c.data(), s.data());
        f08jsmn_(&nv, &k, z.data(), nullptr, nullptr, nullptr, c.data(), s.data());
        for (int i = 0; i < k; ++i) {
            const double a = y[i], b = y[i + 1];
            y[i] = c[i] * a + s[i] * b, y[i + 1] = c[i] * b - s[i] * a;
            const cplx u = w[i], v = w[i + 1];
            w[i] = c[i] * u + s[i] * v, w[i + 1] = c[i] * v - s[i] * u;
        }
        for (int i = 0; i <= k; ++i) {
            EXPECT_NEAR(x[i], y[i], 1e-15);
            EXPECT_LE(std::abs(z[i] - w[i]), 1e-15);
        }
    }
}

TEST(RotationPlans, ColumnBlocksByOrder) {
    const int ns[] = {3000, 3001, 5000, 5001}, real_nb[] = {32, 16, 16, 8}, cplx_nb[] = {16, 8, 8, 4};
    for (int i = 0; i < 4; ++i) {
        int nt = 4, p1, p2, p3;
        f08hern_(&ns[i], &nt, &nt, &p1, &p2, &p3);
        EXPECT_EQ(p1, 6);
        EXPECT_EQ(p2, real_nb[i]);
        EXPECT_EQ(p3, 4);
        f08hsrn_(&ns[i], &nt, &nt, &p1, &p2, &p3);
        EXPECT_EQ(p1, 6);
        EXPECT_EQ(p2, cplx_nb[i]);
        EXPECT_EQ(p3, 4);
        int q[6];
        f08jern_(&ns[i], &nt, q, q + 1, q + 2, q + 3, q + 4, q + 5);
        EXPECT_EQ(q[2], 400);
        f08jsrn_(&ns[i], &nt, q, q + 1, q + 2, q + 3, q + 4, q + 5);
        EXPECT_EQ(q[2], 288);
    }
}

TEST(LaneProfile, ExampleAndSumOverTheReduction) {
    int n = 12, kd = 3;
    std::vector<int> iw(5 * (n - 2), -1);
    f08hesn_(&n, &kd, iw.data());
    EXPECT_EQ(std::vector<int>(iw.begin(), iw.begin() + 10), (std::vector<int>{2, 4, 6, 7, 6, 5, 4, 3, 2, 1}));
    // A planner with room for everything puts every rotation into one batch:
    // each lane's count is its profile.
    for (int nn : {3, 4, 7, 12, 20, 33})
        for (int k : {2, 3, 5, nn - 1, nn + 3}) {
            if (k < 2) continue;
            std::vector<int> w(5 * (nn - 2));
            f08hesn_(&nn, &k, w.data());
            int first = 1, bf, bl, lbuf = 1 << 30, i = 1, kdn = std::min(nn - 1, k), kk = kdn + 1, j1 = kdn + 2,
                j2 = 1;
            f08hetn_(&nn, &k, &lbuf, &first, w.data(), &i, &kk, &j1, &j2, &bf, &bl);
            for (int l = 0; l < nn - 2; ++l) EXPECT_EQ(w[nn - 2 + l], w[l]) << nn << " " << k << " lane " << l + 1;
        }
}

// ---- band to tridiagonal -----------------------------------------------------------

template <class T>
struct Band {
    int n, kd, ldab;
    bool upper;
    std::vector<T> a;   // full Hermitian matrix, column-major
    std::vector<T> ab;  // band storage
};

template <class T>
Band<T> make_band(int n, int kd, bool upper, std::uint64_t seed, int extra = 0) {
    Rng rng(seed);
    Band<T> b{n, kd, kd + 1 + extra, upper, std::vector<T>(static_cast<std::size_t>(n) * n), {}};
    b.ab.assign(static_cast<std::size_t>(b.ldab) * std::max(n, 1), T(0));
    for (int j = 0; j < n; ++j)
        for (int i = j; i < n && i - j <= kd; ++i) {
            T v = rnd<T>(rng);
            if (i == j) v = T(std::real(v) * 2.0);
            b.a[i + j * n] = v;
            b.a[j + i * n] = conjv(v);
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            if (upper && i <= j && j - i <= kd) b.ab[(kd + i - j) + j * b.ldab] = b.a[i + j * n];
            if (!upper && i >= j && i - j <= kd) b.ab[(i - j) + j * b.ldab] = b.a[i + j * n];
        }
    return b;
}

void sbtrd(int which, const char* vect, const char* uplo, int n, int kd, double* ab, int ldab, double* d, double* e,
           double* q, int ldq, int* info) {
    std::vector<double> w(std::max(n, 1));
    if (which == 0) f08hevn_(vect, uplo, &n, &kd, ab, &ldab, d, e, q, &ldq, w.data(), info, 1, 1);
    else if (which == 1) f08hefn_(vect, uplo, &n, &kd, ab, &ldab, d, e, q, &ldq, w.data(), info, 1, 1);
    else qv::vendor::dsbtrd(vect, uplo, &n, &kd, ab, &ldab, d, e, q, &ldq, w.data(), info, 1, 1);
}
void sbtrd(int which, const char* vect, const char* uplo, int n, int kd, cplx* ab, int ldab, double* d, double* e,
           cplx* q, int ldq, int* info) {
    std::vector<cplx> w(std::max(n, 1));
    if (which == 0) f08hsvn_(vect, uplo, &n, &kd, ab, &ldab, d, e, q, &ldq, w.data(), info, 1, 1);
    else if (which == 1) f08hsfn_(vect, uplo, &n, &kd, ab, &ldab, d, e, q, &ldq, w.data(), info, 1, 1);
    else qv::vendor::zhbtrd(vect, uplo, &n, &kd, ab, &ldab, d, e, q, &ldq, w.data(), info, 1, 1);
}

// Parallel reduction with capacity LBUF (0: the largest step).
template <class T>
void sbtrd_par(const char* vect, const char* uplo, int n, int kd, T* ab, int ldab, double* d, double* e, T* q,
               int ldq, int* info, int lbuf, int nb, int nv) {
    const int kd1 = kd + 1;
    if (lbuf == 0) lbuf = std::max(1, (n - 2) / kd1 + 1);
    std::vector<T> w(std::max(n, 1)), sbuf(lbuf);
    std::vector<double> cbuf(lbuf);
    std::vector<int> iw(std::max(1, 5 * (n - 2))), ir(2 * std::max(n, 1));
    int unused = 0;
    if constexpr (std::is_same_v<T, double>)
        f08heun_(vect, uplo, &n, &kd, ab, &ldab, d, e, q, &ldq, w.data(), info, cbuf.data(), sbuf.data(), &lbuf,
                 iw.data(), &unused, ir.data(), &nb, &nv, 1, 1);
    else
        f08hsun_(vect, uplo, &n, &kd, ab, &ldab, d, e, q, &ldq, w.data(), info, cbuf.data(), sbuf.data(), &lbuf,
                 iw.data(), &unused, ir.data(), &nb, &nv, 1, 1);
}

// ||Q^H A Q - T|| / (N ||A|| eps) and ||I - Q^H Q|| / (N eps), max norms.
template <class T>
void tri_ratios(const Band<T>& b, const std::vector<T>& q, const std::vector<double>& d, const std::vector<double>& e,
                double& res, double& orth) {
    const int n = b.n;
    std::vector<T> aq(static_cast<std::size_t>(n) * n, T(0));
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k)
            for (int i = 0; i < n; ++i) aq[i + j * n] += b.a[i + k * n] * q[k + j * n];
    double anorm = 0, r = 0, o = 0;
    for (const T& v : b.a) anorm = std::max(anorm, cabs2(v));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            T s(0), g(0);
            for (int k = 0; k < n; ++k) s += conjv(q[k + i * n]) * aq[k + j * n], g += conjv(q[k + i * n]) * q[k + j * n];
            T t(0);
            if (i == j) t = T(d[i]);
            if (i == j + 1) t = T(e[j]);
            if (j == i + 1) t = T(e[i]);
            r = std::max(r, cabs2(s - t));
            o = std::max(o, cabs2(g - T(i == j ? 1.0 : 0.0)));
        }
    res = r / (std::max(n, 1) * std::max(anorm, 1e-300) * kEps);
    orth = o / (std::max(n, 1) * kEps);
}

template <class T>
class BandTridiagonal : public ::testing::Test {};
using Fields = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(BandTridiagonal, Fields);

TYPED_TEST(BandTridiagonal, ResidualsAndAgreementWithTheVendor) {
    using T = TypeParam;
    for (int n : {1, 2, 9, 24})
        for (int kd : {0, 1, 2, 5, n - 1, n + 3})
            for (const char* uplo : {"U", "L"}) {
                if (kd < 0) continue;
                SCOPED_TRACE(::testing::Message() << "n " << n << " kd " << kd << " uplo " << uplo);
                const Band<T> b = make_band<T>(n, kd, *uplo == 'U', 100 + n * 7 + kd);
                const int nn = std::max(n, 1);
                std::vector<double> d(nn), e(nn), dv(nn), ev(nn), dn(nn), en(nn);
                std::vector<T> q(nn * nn), qv(nn * nn), qu(nn * nn, T(0)), dummy(1);
                auto ab = b.ab, abv = b.ab, abn = b.ab, abu = b.ab;
                int info = 1;
                sbtrd(0, "V", uplo, n, kd, ab.data(), b.ldab, d.data(), e.data(), q.data(), nn, &info);
                EXPECT_EQ(info, 0);
                sbtrd(2, "V", uplo, n, kd, abv.data(), b.ldab, dv.data(), ev.data(), qv.data(), nn, &info);
                double res, orth;
                tri_ratios(b, q, d, e, res, orth);
                EXPECT_LT(res, 10.0);
                EXPECT_LT(orth, 10.0);
                for (int i = 0; i < n; ++i) EXPECT_NEAR(d[i], dv[i], 64 * kEps * n);
                for (int i = 0; i + 1 < n; ++i) EXPECT_NEAR(std::fabs(e[i]), std::fabs(ev[i]), 64 * kEps * n);
                if constexpr (!std::is_same_v<T, double>)
                    for (int i = 0; i + 1 < n; ++i) EXPECT_GE(e[i], 0.0);
                // 'N' gives the same D and E; 'U' on the identity gives the 'V' factor.
                sbtrd(0, "N", uplo, n, kd, abn.data(), b.ldab, dn.data(), en.data(), dummy.data(), 1, &info);
                EXPECT_EQ(dn, d);
                EXPECT_EQ(en, e);
                for (int i = 0; i < n; ++i) qu[i + i * nn] = T(1);
                sbtrd(0, "U", uplo, n, kd, abu.data(), b.ldab, dn.data(), en.data(), qu.data(), nn, &info);
                for (int i = 0; i < n * n; ++i) EXPECT_LE(cabs2(qu[i] - q[i]), 4 * kEps);
                if (kd == 1 && std::is_same_v<T, double>)
                    for (int i = 0; i + 1 < n; ++i) EXPECT_EQ(e[i], b.a[i + (i + 1) * n]);  // signs as stored
            }
}

TYPED_TEST(BandTridiagonal, UpdatesAGivenFactor) {
    using T = TypeParam;
    const int n = 15, kd = 4;
    const Band<T> b = make_band<T>(n, kd, false, 77);
    auto q0 = qv::testing::random_unitary<T>(n, 5);
    std::vector<double> d(n), e(n);
    std::vector<T> qv_(n * n), qu(q0.v.begin(), q0.v.end());
    auto ab = b.ab, ab2 = b.ab;
    int info;
    sbtrd(0, "V", "L", n, kd, ab.data(), b.ldab, d.data(), e.data(), qv_.data(), n, &info);
    sbtrd(0, "U", "L", n, kd, ab2.data(), b.ldab, d.data(), e.data(), qu.data(), n, &info);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            T s(0);
            for (int k = 0; k < n; ++k) s += q0(i, k) * qv_[k + j * n];
            EXPECT_LE(cabs2(s - qu[i + j * n]), 32 * kEps);
        }
}

TYPED_TEST(BandTridiagonal, EnginesAreTheVendorsCall) {
    using T = TypeParam;
    const Band<T> b = make_band<T>(20, 6, true, 91);
    std::vector<double> d(20), e(20), dv(20), ev(20);
    std::vector<T> q(400), qv_(400);
    auto ab = b.ab, abv = b.ab;
    int info = 5, infov = 5;
    sbtrd(1, "V", "U", 20, 6, ab.data(), b.ldab, d.data(), e.data(), q.data(), 20, &info);
    sbtrd(2, "V", "U", 20, 6, abv.data(), b.ldab, dv.data(), ev.data(), qv_.data(), 20, &infov);
    EXPECT_EQ(info, infov);
    EXPECT_TRUE(qv::testing::same_bits(d, dv));
    EXPECT_TRUE(qv::testing::same_bits(e, ev));
    EXPECT_TRUE(qv::testing::same_bits(q, qv_));
    EXPECT_TRUE(qv::testing::same_bits(ab, abv));
}

TYPED_TEST(BandTridiagonal, ParallelIsTheSerialReduction) {
    using T = TypeParam;
    const int saved = w01aazn_();
    for (int threads : {1, 3})
        for (int n : {2, 12, 31})
            for (int kd : {1, 3, 5, n + 3})
                for (const char* uplo : {"U", "L"})
                    for (const char* vect : {"N", "V", "U"})
                        for (int lbuf : {0, n, 1 << 20}) {
                            set_threads(threads);
                            SCOPED_TRACE(::testing::Message() << "t " << threads << " n " << n << " kd " << kd << " "
                                                              << uplo << vect << " lbuf " << lbuf);
                            const Band<T> b = make_band<T>(n, kd, *uplo == 'U', 300 + n + kd);
                            std::vector<double> d(n), e(n), dp(n), ep(n);
                            auto q0 = qv::testing::random_unitary<T>(n, 9);
                            std::vector<T> q(q0.v.begin(), q0.v.end()), qp = q;
                            auto ab = b.ab, abp = b.ab;
                            int info, infop = 7;
                            sbtrd(0, vect, uplo, n, kd, ab.data(), b.ldab, d.data(), e.data(), q.data(), n, &info);
                            const int nb = lbuf == n ? 0 : (lbuf == 0 ? 1 : 4),  // NB 0 is taken as 1
                                       nv = lbuf == 0 ? 3 : (lbuf == n ? 5 : 4);
                            sbtrd_par<T>(vect, uplo, n, kd, abp.data(), b.ldab, dp.data(), ep.data(), qp.data(), n,
                                         &infop, lbuf, nb, nv);
                            EXPECT_EQ(infop, 0);
                            EXPECT_TRUE(qv::testing::same_bits(d, dp));
                            EXPECT_TRUE(qv::testing::same_bits(e, ep));
                            EXPECT_TRUE(qv::testing::same_bits(ab, abp));
                            double worst = 0;
                            for (int i = 0; i < n * n; ++i) worst = std::max(worst, cabs2(q[i] - qp[i]));
                            EXPECT_LE(worst, 16 * n * kEps);
                        }
    set_threads(saved);
}

TYPED_TEST(BandTridiagonal, BadArgumentsAndQuickReturns) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    struct Case {
        const char *vect, *uplo;
        int n, kd, ldab, ldq, info;
    };
    const Case cases[] = {{"X", "U", 3, 1, 2, 3, -1}, {"V", "X", 3, 1, 2, 3, -2}, {"V", "U", -1, 1, 2, 3, -3},
                          {"V", "U", 3, -1, 2, 3, -4}, {"V", "L", 3, 2, 2, 3, -6}, {"N", "U", 3, 1, 2, 0, -10},
                          {"V", "U", 3, 1, 2, 2, -10}, {"u", "l", 3, 1, 2, 3, 0}, {"N", "U", 5, 1, 2, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        for (int par = 0; par < 2; ++par) {
            std::vector<T> ab(2 * 5, T(1)), q(25, T(3));
            std::vector<double> d(5), e(5);
            int info = 9;
            if (par)
                sbtrd_par<T>(c.vect, c.uplo, c.n, c.kd, ab.data(), c.ldab, d.data(), e.data(), q.data(), c.ldq,
                             &info, 8, 1, 1);
            else
                sbtrd(0, c.vect, c.uplo, c.n, c.kd, ab.data(), c.ldab, d.data(), e.data(), q.data(), c.ldq, &info);
            EXPECT_EQ(info, c.info);
        }
    }
    // N = 0 writes only INFO: Q is not set even for 'V'.
    T q(7);
    double d = 5, e = 6;
    T ab(1);
    int info = 3;
    sbtrd(0, "V", "U", 0, 2, &ab, 3, &d, &e, &q, 1, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(q, T(7));
    EXPECT_EQ(d, 5.0);
}

void bad_ldq() {
    double ab[4] = {}, d[2], e[2], q[4];
    int info;
    sbtrd(0, "V", "U", 2, 1, ab, 2, d, e, q, 1, &info);
}
void bad_uplo() {
    cplx ab[4] = {}, q[4];
    double d[2], e[2];
    int info;
    sbtrd(0, "V", "Q", 2, 1, ab, 2, d, e, q, 2, &info);
}

TEST(BandTridiagonalDeathTest, ReporterNamesTheRoutine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            bad_ldq();
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08HEF/DSBTRD parameter number 10 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            bad_uplo();
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08HSF/ZHBTRD parameter number  2 had an illegal value");
}

// ---- band to bidiagonal ---------------------------------------------------------------

void gbbrd(bool own, const char* vect, int m, int n, int ncc, int kl, int ku, double* ab, int ldab, double* d,
           double* e, double* q, int ldq, double* pt, int ldpt, double* c, int ldc, int* info) {
    std::vector<double> w(2 * std::max({m, n, 1}));
    if (own)
        f08lefn_(vect, &m, &n, &ncc, &kl, &ku, ab, &ldab, d, e, q, &ldq, pt, &ldpt, c, &ldc, w.data(), info, 1);
    else
        qv::vendor::dgbbrd(vect, &m, &n, &ncc, &kl, &ku, ab, &ldab, d, e, q, &ldq, pt, &ldpt, c, &ldc, w.data(), info,
                           1);
}
void gbbrd(bool own, const char* vect, int m, int n, int ncc, int kl, int ku, cplx* ab, int ldab, double* d,
           double* e, cplx* q, int ldq, cplx* pt, int ldpt, cplx* c, int ldc, int* info) {
    std::vector<cplx> w(std::max({m, n, 1}));
    std::vector<double> rw(std::max({m, n, 1}));
    if (own)
        f08lsfn_(vect, &m, &n, &ncc, &kl, &ku, ab, &ldab, d, e, q, &ldq, pt, &ldpt, c, &ldc, w.data(), rw.data(), info,
                 1);
    else
        qv::vendor::zgbbrd(vect, &m, &n, &ncc, &kl, &ku, ab, &ldab, d, e, q, &ldq, pt, &ldpt, c, &ldc, w.data(),
                           rw.data(), info, 1);
}

template <class T>
class BandBidiagonal : public ::testing::Test {};
TYPED_TEST_SUITE(BandBidiagonal, Fields);

TYPED_TEST(BandBidiagonal, ResidualsOrthogonalityAndAgreementWithTheVendor) {
    using T = TypeParam;
    struct Shape {
        int m, n, kl, ku;
    };
    const Shape shapes[] = {{9, 6, 2, 3}, {6, 6, 3, 2}, {5, 9, 2, 1}, {7, 7, 0, 0}, {7, 5, 1, 0}, {5, 7, 1, 0},
                            {6, 4, 0, 1}, {4, 6, 0, 1}, {8, 8, 0, 3}, {8, 8, 3, 0}, {1, 5, 0, 2}, {5, 1, 2, 0},
                            {10, 10, 9, 9}, {12, 7, 4, 4}, {7, 12, 5, 2}, {3, 3, 0, 1}};
    const int ncc = 3;
    for (const Shape& s : shapes) {
        SCOPED_TRACE(::testing::Message() << s.m << "x" << s.n << " kl " << s.kl << " ku " << s.ku);
        const int m = s.m, n = s.n, mn = std::min(m, n), ldab = s.kl + s.ku + 2;
        Rng rng(m * 100 + n * 10 + s.kl + s.ku);
        std::vector<T> a(m * n, T(0)), ab(ldab * n, T(0)), c0(m * ncc);
        for (int j = 0; j < n; ++j)
            for (int i = std::max(0, j - s.ku); i <= std::min(m - 1, j + s.kl); ++i)
                a[i + j * m] = ab[(s.ku + i - j) + j * ldab] = rnd<T>(rng);
        for (T& v : c0) v = rnd<T>(rng);
        auto abv = ab, abn = ab;
        std::vector<double> d(mn + 1), e(mn + 1), dv(mn + 1), ev(mn + 1), dn(mn + 1), en(mn + 1);
        std::vector<T> q(m * m), pt(n * n), c = c0, qv_(m * m), ptv(n * n), cv = c0, cn = c0, dummy(1);
        int info = 5;
        gbbrd(true, "B", m, n, ncc, s.kl, s.ku, ab.data(), ldab, d.data(), e.data(), q.data(), m, pt.data(), n,
              c.data(), m, &info);
        EXPECT_EQ(info, 0);
        gbbrd(false, "B", m, n, ncc, s.kl, s.ku, abv.data(), ldab, dv.data(), ev.data(), qv_.data(), m, ptv.data(), n,
              cv.data(), m, &info);
        double anorm = 1e-300;
        for (const T& v : a) anorm = std::max(anorm, cabs2(v));
        const double tol = 16 * kEps * anorm * std::max(m, n);
        // Q B P^T = A, B upper bidiagonal.
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) {
                T sum(0);
                for (int k = 0; k < mn; ++k) {
                    sum += q[i + k * m] * T(d[k]) * pt[k + j * n];
                    if (k + 1 < mn) sum += q[i + k * m] * T(e[k]) * pt[(k + 1) + j * n];
                }
                EXPECT_LE(cabs2(sum - a[i + j * m]), tol);
            }
        auto orth = [&](const std::vector<T>& u, int k, bool cols) {
            double w = 0;
            for (int i = 0; i < k; ++i)
                for (int j = 0; j < k; ++j) {
                    T g(0);
                    for (int l = 0; l < k; ++l)
                        g += cols ? conjv(u[l + i * k]) * u[l + j * k] : u[i + l * k] * conjv(u[j + l * k]);
                    w = std::max(w, cabs2(g - T(i == j ? 1 : 0)));
                }
            return w;
        };
        EXPECT_LE(orth(q, m, true), 16 * kEps * m);
        EXPECT_LE(orth(pt, n, false), 16 * kEps * n);
        for (int j = 0; j < ncc; ++j)
            for (int i = 0; i < m; ++i) {
                T sum(0);
                for (int k = 0; k < m; ++k) sum += conjv(q[k + i * m]) * c0[k + j * m];
                EXPECT_LE(cabs2(sum - c[i + j * m]), 16 * kEps * m);
            }
        for (int i = 0; i < mn; ++i) EXPECT_NEAR(std::fabs(d[i]), std::fabs(dv[i]), tol);
        for (int i = 0; i + 1 < mn; ++i) EXPECT_NEAR(std::fabs(e[i]), std::fabs(ev[i]), tol);
        if constexpr (!std::is_same_v<T, double>) {
            for (int i = 0; i < mn; ++i) EXPECT_GE(d[i], 0.0);
            for (int i = 0; i + 1 < mn; ++i) EXPECT_GE(e[i], 0.0);
        }
        // 'N' with NCC > 0 still updates C, and leading dimensions of 1 are accepted.
        gbbrd(true, "N", m, n, ncc, s.kl, s.ku, abn.data(), ldab, dn.data(), en.data(), dummy.data(), 1, dummy.data(),
              1, cn.data(), m, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(dn, d);
        EXPECT_EQ(en, e);
        EXPECT_EQ(cn, c);
    }
}

TYPED_TEST(BandBidiagonal, EmptyMatricesSetIdentitiesOnly) {
    using T = TypeParam;
    for (int m : {0, 3}) {
        const int n = 3 - m;
        std::vector<T> ab(4, T(5)), q(9, T(7)), pt(9, T(7)), c(9, T(2));
        std::vector<double> d(3, 4.0), e(3, 4.0);
        int info = 1;
        gbbrd(true, "B", m, n, 2, 1, 1, ab.data(), 3, d.data(), e.data(), q.data(), std::max(m, 1), pt.data(),
              std::max(n, 1), c.data(), std::max(m, 1), &info);
        EXPECT_EQ(info, 0);
        for (int i = 0; i < m * m; ++i) EXPECT_EQ(q[i], T(i % (m + 1) == 0 ? 1 : 0));
        for (int i = 0; i < n * n; ++i) EXPECT_EQ(pt[i], T(i % (n + 1) == 0 ? 1 : 0));
        EXPECT_EQ(d[0], 4.0);
        EXPECT_EQ(c[0], T(2));
    }
}

TYPED_TEST(BandBidiagonal, BadArguments) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    struct Case {
        const char* vect;
        int m, n, ncc, kl, ku, ldab, ldq, ldpt, ldc, info;
    };
    const Case cases[] = {
        {"X", 3, 3, 0, 1, 1, 3, 3, 3, 1, -1},  {"B", -1, 3, 0, 1, 1, 3, 3, 3, 1, -2}, {"B", 3, -1, 0, 1, 1, 3, 3, 3, 1, -3},
        {"B", 3, 3, -1, 1, 1, 3, 3, 3, 1, -4}, {"B", 3, 3, 0, -1, 1, 3, 3, 3, 1, -5}, {"B", 3, 3, 0, 1, -1, 3, 3, 3, 1, -6},
        {"B", 3, 3, 0, 1, 1, 2, 3, 3, 1, -8},  {"Q", 3, 3, 0, 1, 1, 3, 2, 1, 1, -12}, {"N", 3, 3, 0, 1, 1, 3, 0, 1, 1, -12},
        {"P", 3, 3, 0, 1, 1, 3, 1, 2, 1, -14}, {"N", 3, 3, 0, 1, 1, 3, 1, 0, 1, -14}, {"N", 3, 3, 1, 1, 1, 3, 1, 1, 2, -16},
        {"N", 3, 3, 0, 1, 1, 3, 1, 1, 0, -16}, {"n", 3, 3, 0, 1, 1, 3, 1, 1, 1, 0},   {"p", 3, 3, 0, 1, 1, 3, 1, 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        std::vector<T> ab(9, T(1)), q(9), pt(9), cc(9);
        std::vector<double> d(3), e(3);
        int info = 9;
        gbbrd(true, c.vect, c.m, c.n, c.ncc, c.kl, c.ku, ab.data(), c.ldab, d.data(), e.data(), q.data(), c.ldq,
              pt.data(), c.ldpt, cc.data(), c.ldc, &info);
        EXPECT_EQ(info, c.info);
    }
}

void bad_ldab() {
    cplx ab[9] = {}, q[9];
    double d[3], e[3];
    int info;
    gbbrd(true, "B", 3, 3, 0, 1, 1, ab, 2, d, e, q, 3, q, 3, q, 1, &info);
}

TEST(BandBidiagonalDeathTest, ReporterNamesTheRoutine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            bad_ldab();
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08LSF/ZGBBRD parameter number  8 had an illegal value");
}

}  // namespace
