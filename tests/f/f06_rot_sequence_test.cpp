// Rotation sequences on rectangles (f06qxf, f06vxf, f06txf, f06tyf) and
// similarity transformations of symmetric and Hermitian matrices (f06qmf,
// f06tmf): the worked cases, quick returns, and random sequences against
// a dense model that applies one rotation at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "f06_level2_util.hpp"
#include "qorvex/f06_level2.h"

using namespace l2test;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const cplx I(0, 1);

void qx(const char* side, const char* piv, const char* dir, int m, int n, int k1, int k2, std::vector<double> c,
        std::vector<double> s, std::vector<double>& a, int lda) {
    f06qxf_(side, piv, dir, &m, &n, &k1, &k2, c.data(), s.data(), a.data(), &lda, 1, 1, 1);
}

}  // namespace

TEST(RotSequence, WorkedCasesBothSides) {
    const double a = 2, b = 3, c = 5;
    struct Case {
        const char* piv;
        const char* dir;
        std::vector<double> want;
    };
    const Case cases[] = {
        {"V", "F", {b, c, a}},   {"V", "B", {c, -a, -b}}, {"T", "F", {c, -a, -b}},
        {"T", "B", {b, -c, -a}}, {"B", "F", {c, -a, -b}}, {"B", "B", {-b, c, -a}},
    };
    for (const Case& k : cases) {
        std::vector<double> col = {a, b, c}, row = {a, b, c};
        qx("L", k.piv, k.dir, 3, 1, 1, 3, {0, 0}, {1, 1}, col, 3);
        qx("r", k.piv, k.dir, 1, 3, 1, 3, {0, 0}, {1, 1}, row, 1);
        EXPECT_EQ(col, k.want) << k.piv << k.dir;
        EXPECT_EQ(row, k.want) << k.piv << k.dir;
    }
    // Complex sines and cosines; conjugation differs by side.
    const int two = 2, one = 1, k1 = 1, k2 = 2;
    double c0 = 0, s0 = 0;
    cplx si = I, ci = I;
    std::vector<cplx> v = {1, 0};
    f06txf_("L", "V", "F", &two, &one, &k1, &k2, &c0, &si, v.data(), &two, 1, 1, 1);
    EXPECT_EQ(v, (std::vector<cplx>{0, -I}));
    v = {1, 0};
    f06txf_("R", "V", "F", &one, &two, &k1, &k2, &c0, &si, v.data(), &one, 1, 1, 1);
    EXPECT_EQ(v, (std::vector<cplx>{0, I}));
    v = {1, 0};
    f06tyf_("L", "V", "F", &two, &one, &k1, &k2, &ci, &s0, v.data(), &two, 1, 1, 1);
    EXPECT_EQ(v, (std::vector<cplx>{-I, 0}));
    v = {1, 0};
    f06tyf_("R", "V", "F", &one, &two, &k1, &k2, &ci, &s0, v.data(), &one, 1, 1, 1);
    EXPECT_EQ(v, (std::vector<cplx>{I, 0}));
}

TEST(RotSequence, QuickReturnsAndIdentities) {
    const std::vector<double> a0 = {1, 2, 3, 4, 5, 6};
    struct Case {
        const char* side;
        const char* piv;
        const char* dir;
        int m, n, k1, k2;
    };
    const Case nothing[] = {
        {"L", "V", "F", 3, 2, 1, 4}, {"R", "V", "F", 2, 3, 1, 4}, {"L", "V", "F", 3, 2, 0, 2},
        {"L", "V", "F", 3, 2, 2, 2}, {"L", "V", "F", 3, 2, 3, 2}, {"L", "V", "F", 0, 2, 1, 2},
        {"X", "V", "F", 3, 2, 1, 2}, {"L", "F", "F", 3, 2, 1, 2}, {"L", "V", "X", 3, 2, 1, 2},
    };
    for (const Case& k : nothing) {
        std::vector<double> a = a0;
        qx(k.side, k.piv, k.dir, k.m, k.n, k.k1, k.k2, {0, 0, 0}, {1, 1, 1}, a, 3);
        EXPECT_EQ(a, a0) << k.side << k.piv << k.dir << k.k1 << k.k2;
    }
    // K2 = M from the left is accepted whatever N is.
    std::vector<double> a = a0;
    qx("L", "v", "f", 3, 2, 1, 3, {0, 0}, {1, 1}, a, 3);
    EXPECT_EQ(a, (std::vector<double>{2, 3, 1, 5, 6, 4}));
    // Identity rotations: from the right nothing changes; from the left the
    // partners of an infinity become NaN.
    std::vector<double> r = {1, kInf, 3};
    qx("R", "V", "F", 1, 3, 1, 3, {1, 1}, {0, 0}, r, 1);
    EXPECT_EQ(r[1], kInf);
    EXPECT_EQ(r[0], 1);
    std::vector<double> l = {1, kInf, 3};
    qx("L", "V", "F", 3, 1, 1, 3, {1, 1}, {0, 0}, l, 3);
    EXPECT_TRUE(std::isnan(l[0]) && std::isnan(l[2]));
}

namespace {

// One rotation of kind (cc, ss) applied densely from the left or right.
template <class T, class CT, class ST>
void model_apply(char side, char piv, char dir, int m, int n, int k1, int k2, const std::vector<CT>& c,
                 const std::vector<ST>& s, std::vector<T>& a, int lda, bool conj_c, bool conj_s) {
    auto cc = [](auto v, bool b) {
        if constexpr (std::is_same_v<decltype(v), cplx>)
            return b ? std::conj(v) : v;
        else
            return v;
    };
    for (int r = 0; r < k2 - k1; ++r) {
        const int k = dir == 'F' ? k1 + r : k2 - 1 - r;
        const int p = piv == 'T' ? k1 : k, q = piv == 'B' ? k2 : k + 1;
        const CT ck = c[k - 1];
        const ST sk = s[k - 1];
        if (side == 'L') {
            for (int j = 1; j <= n; ++j) {
                T& x = a[p - 1 + (j - 1) * lda];
                T& y = a[q - 1 + (j - 1) * lda];
                const T nx = cc(ck, conj_c) * x + cc(sk, conj_s) * y, ny = ck * y - sk * x;
                x = nx, y = ny;
            }
        } else {
            for (int i = 1; i <= m; ++i) {
                T& x = a[i - 1 + (p - 1) * lda];
                T& y = a[i - 1 + (q - 1) * lda];
                const T nx = ck * x + sk * y, ny = cc(ck, conj_c) * y - cc(sk, conj_s) * x;
                x = nx, y = ny;
            }
        }
    }
}

template <class T>
double maxdiff(const std::vector<T>& a, const std::vector<T>& b) {
    double d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d = std::max(d, std::abs(a[i] - b[i]));
    return d;
}

}  // namespace

TEST(RotSequence, RandomSequencesAgainstDenseModel) {
    const int m = 6, n = 5, lda = 7;
    for (const char* side : {"L", "R"})
        for (const char* piv : {"V", "T", "B"})
            for (const char* dir : {"F", "B"})
                for (int k1 : {1, 2}) {
                    const int k2 = *side == 'L' ? m : n;
                    std::vector<double> c(static_cast<std::size_t>(k2)), s(c.size());
                    std::vector<cplx> zc(c.size()), zs(c.size());
                    for (std::size_t k = 0; k < c.size(); ++k) {
                        const double th = rnd<double>() * 3;
                        c[k] = std::cos(th), s[k] = std::sin(th);
                        const cplx ph = std::polar(1.0, rnd<double>() * 3);
                        zs[k] = s[k] * ph, zc[k] = c[k] * ph;
                    }
                    auto ra = rvec<double>(lda * n), rm = ra;
                    f06qxf_(side, piv, dir, &m, &n, &k1, &k2, c.data(), s.data(), ra.data(), &lda, 1, 1, 1);
                    model_apply(*side, *piv, *dir, m, n, k1, k2, c, s, rm, lda, false, false);
                    EXPECT_LE(maxdiff(ra, rm), 1e-14) << "qx" << side << piv << dir << k1;
                    auto za = rvec<cplx>(lda * n), zm = za;
                    f06vxf_(side, piv, dir, &m, &n, &k1, &k2, c.data(), s.data(), za.data(), &lda, 1, 1, 1);
                    model_apply(*side, *piv, *dir, m, n, k1, k2, c, s, zm, lda, false, false);
                    EXPECT_LE(maxdiff(za, zm), 1e-14) << "vx" << side << piv << dir << k1;
                    za = rvec<cplx>(lda * n), zm = za;
                    f06txf_(side, piv, dir, &m, &n, &k1, &k2, c.data(), zs.data(), za.data(), &lda, 1, 1, 1);
                    model_apply(*side, *piv, *dir, m, n, k1, k2, c, zs, zm, lda, false, true);
                    EXPECT_LE(maxdiff(za, zm), 1e-14) << "tx" << side << piv << dir << k1;
                    za = rvec<cplx>(lda * n), zm = za;
                    f06tyf_(side, piv, dir, &m, &n, &k1, &k2, zc.data(), s.data(), za.data(), &lda, 1, 1, 1);
                    model_apply(*side, *piv, *dir, m, n, k1, k2, zc, s, zm, lda, true, false);
                    EXPECT_LE(maxdiff(za, zm), 1e-14) << "ty" << side << piv << dir << k1;
                }
}

TEST(RotSimilarity, WorkedCases) {
    const int n = 2, k1 = 1, k2 = 2;
    double c = 0, s = 1;
    std::vector<double> u = {7, kNaN, 8, 9};  // x, (unused), y, z for 'U'
    f06qmf_("U", "V", "F", &n, &k1, &k2, &c, &s, u.data(), &n, 1, 1, 1);
    EXPECT_EQ(u[0], 9);
    EXPECT_EQ(u[2], -8);
    EXPECT_EQ(u[3], 7);
    EXPECT_TRUE(std::isnan(u[1]));
    std::vector<double> l = {7, 8, kNaN, 9};
    f06qmf_("l", "V", "F", &n, &k1, &k2, &c, &s, l.data(), &n, 1, 1, 1);
    EXPECT_EQ(l[0], 9);
    EXPECT_EQ(l[1], -8);
    EXPECT_EQ(l[3], 7);
    EXPECT_TRUE(std::isnan(l[2]));
    const cplx y(2, 3), si = I;
    std::vector<cplx> h = {cplx(1, 0.5), 0, y, cplx(3, 0.25)};
    f06tmf_("U", "V", "F", &n, &k1, &k2, &c, &si, h.data(), &n, 1, 1, 1);
    EXPECT_EQ(h[0], cplx(3, 0));
    EXPECT_EQ(h[2], std::conj(y));
    EXPECT_EQ(h[3], cplx(1, 0));
    // Identities leave a Hermitian diagonal with imaginary parts as it was.
    const int n3 = 3, k3 = 3;
    std::vector<double> ones = {1, 1}, zeros = {0, 0};
    std::vector<cplx> zz = {0, 0};
    std::vector<cplx> g = rvec<cplx>(9), g0 = g;
    f06tmf_("U", "T", "B", &n3, &k1, &k3, ones.data(), zz.data(), g.data(), &n3, 1, 1, 1);
    EXPECT_TRUE(same_bits(g, g0));
    // Quick returns.
    f06tmf_("X", "V", "F", &n3, &k1, &k3, zeros.data(), zz.data(), g.data(), &n3, 1, 1, 1);
    const int k4 = 4;
    f06tmf_("U", "V", "F", &n3, &k1, &k4, zeros.data(), zz.data(), g.data(), &n3, 1, 1, 1);
    EXPECT_TRUE(same_bits(g, g0));
}

TEST(RotSimilarity, RandomSequencesAgainstDenseProduct) {
    const int n = 5, lda = 6;
    for (const char* ul : {"U", "L"})
        for (const char* piv : {"V", "T", "B"})
            for (const char* dir : {"F", "B"})
                for (int k1 : {1, 2}) {
                    const int k2 = n;
                    std::vector<double> c(n), s(n);
                    std::vector<cplx> zs(n);
                    for (int k = 0; k < n; ++k) {
                        const double th = rnd<double>() * 3;
                        c[k] = std::cos(th), s[k] = std::sin(th);
                        zs[k] = s[k] * std::polar(1.0, rnd<double>() * 3);
                    }
                    // Dense Hermitian B, its P B P^H by the rectangle routine from both sides.
                    std::vector<cplx> b(lda * n);
                    for (int j = 0; j < n; ++j)
                        for (int i = 0; i <= j; ++i) {
                            const cplx v = i == j ? cplx(rnd<double>(), 0) : rnd<cplx>();
                            b[i + j * lda] = v, b[j + i * lda] = std::conj(v);
                        }
                    std::vector<cplx> a = b;
                    f06txf_("L", piv, dir, &n, &n, &k1, &k2, c.data(), zs.data(), b.data(), &lda, 1, 1, 1);
                    f06txf_("R", piv, dir, &n, &n, &k1, &k2, c.data(), zs.data(), b.data(), &lda, 1, 1, 1);
                    f06tmf_(ul, piv, dir, &n, &k1, &k2, c.data(), zs.data(), a.data(), &lda, 1, 1, 1);
                    for (int j = 0; j < n; ++j)
                        for (int i = 0; i < n; ++i) {
                            if (*ul == 'U' ? i > j : i < j) continue;
                            EXPECT_NEAR(std::abs(a[i + j * lda] - b[i + j * lda]), 0, 1e-14) << ul << piv << dir;
                        }
                    // Real symmetric likewise.
                    std::vector<double> rb(lda * n);
                    for (int j = 0; j < n; ++j)
                        for (int i = 0; i <= j; ++i) rb[i + j * lda] = rb[j + i * lda] = rnd<double>();
                    std::vector<double> ra = rb;
                    f06qxf_("L", piv, dir, &n, &n, &k1, &k2, c.data(), s.data(), rb.data(), &lda, 1, 1, 1);
                    f06qxf_("R", piv, dir, &n, &n, &k1, &k2, c.data(), s.data(), rb.data(), &lda, 1, 1, 1);
                    f06qmf_(ul, piv, dir, &n, &k1, &k2, c.data(), s.data(), ra.data(), &lda, 1, 1, 1);
                    for (int j = 0; j < n; ++j)
                        for (int i = 0; i < n; ++i) {
                            if (*ul == 'U' ? i > j : i < j) continue;
                            EXPECT_NEAR(ra[i + j * lda], rb[i + j * lda], 1e-14) << ul << piv << dir;
                        }
                }
}
