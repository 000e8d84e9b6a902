// Quick returns, zero tests, special scalars and bad arguments of the
// matrix-vector kernels and the complex symmetric kernels.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <vector>

#include "common/qv_test.hpp"
#include "f06_level2_util.hpp"
#include "qorvex/f06_level2.h"

using namespace l2test;

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const int kOne = 1;
}  // namespace

TEST(Level2Edge, GemvQuickReturnsAndScalars) {
    // M = 0: y untouched even with BETA zero.
    std::vector<double> a(4, kNaN), x(2, 1.0), y = {kNaN, 2.0};
    int m = 0, n = 2, lda = 1;
    double al = 1, be = 0;
    f06paf_("N", &m, &n, &al, a.data(), &lda, x.data(), &kOne, &be, y.data(), &kOne, 1);
    EXPECT_TRUE(std::isnan(y[0]));
    // ALPHA zero, BETA zero: y becomes +0, NaNs included; A and x not read.
    m = 2, lda = 2, al = 0, be = -0.0;
    x = {kNaN, kNaN};
    f06paf_("T", &m, &n, &al, a.data(), &lda, x.data(), &kOne, &be, y.data(), &kOne, 1);
    EXPECT_EQ(y[0], 0.0);
    EXPECT_FALSE(std::signbit(y[0]));
    EXPECT_FALSE(std::signbit(y[1]));
    // A NaN BETA scales into NaNs.
    be = kNaN, y = {1, 2};
    f06paf_("N", &m, &n, &al, a.data(), &lda, x.data(), &kOne, &be, y.data(), &kOne, 1);
    EXPECT_TRUE(std::isnan(y[0]) && std::isnan(y[1]));
    // 'N': a zero x(j) skips column j (NaN there never reaches y); a NaN x(j) does not.
    a = {kNaN, kInf, 1, 2};
    x = {-0.0, 1.0}, y = {0, 0}, al = 1, be = 1;
    f06paf_("n", &m, &n, &al, a.data(), &lda, x.data(), &kOne, &be, y.data(), &kOne, 1);
    EXPECT_EQ(y, (std::vector<double>{1, 2}));
    x = {kNaN, 0.0};
    a = {1, 1, 1, 1};
    f06paf_("N", &m, &n, &al, a.data(), &lda, x.data(), &kOne, &be, y.data(), &kOne, 1);
    EXPECT_TRUE(std::isnan(y[0]) && std::isnan(y[1]));
    // A complex x(j) is skipped only when both parts are zero.
    std::vector<cplx> za = {cplx(kNaN, 0), cplx(1, 0)}, zx = {cplx(0, -0.0)}, zy = {cplx(5, 5), cplx(6, 6)};
    cplx zal(1, 0), zbe(1, 0);
    m = 2, n = 1;
    f06saf_("N", &m, &n, &zal, za.data(), &lda, zx.data(), &kOne, &zbe, zy.data(), &kOne, 1);
    EXPECT_EQ(zy[0], cplx(5, 5));
    zx = {cplx(0, 1)};
    f06saf_("N", &m, &n, &zal, za.data(), &lda, zx.data(), &kOne, &zbe, zy.data(), &kOne, 1);
    EXPECT_TRUE(std::isnan(zy[0].real()));
    // 'C' in DGEMV is 'T'.
    std::vector<double> b = rvec<double>(6), u = rvec<double>(3), v1 = {1, 2}, v2 = v1;
    m = 3, n = 2, lda = 3, al = 0.5, be = 2;
    f06paf_("C", &m, &n, &al, b.data(), &lda, u.data(), &kOne, &be, v1.data(), &kOne, 1);
    f06paf_("T", &m, &n, &al, b.data(), &lda, u.data(), &kOne, &be, v2.data(), &kOne, 1);
    EXPECT_TRUE(same_bits(v1, v2));
}

TEST(Level2Edge, TriangularZeroTestsAndDivision) {
    const int n = 2, lda = 2;
    // 'N' form: an x(j) that is zero stays that zero even against a zero or NaN diagonal.
    std::vector<double> a = {kNaN, 0, 5, 0}, x = {3, -0.0};
    f06pjf_("U", "N", "N", &n, a.data(), &lda, x.data(), &kOne, 1, 1, 1);
    EXPECT_TRUE(std::signbit(x[1]) && x[1] == 0);
    EXPECT_TRUE(std::isnan(x[0]));
    // Transposed form, zero diagonal and zero running value: NaN.
    a = {1, 0, 0, 0}, x = {0, 0};
    f06pjf_("U", "T", "N", &n, a.data(), &lda, x.data(), &kOne, 1, 1, 1);
    EXPECT_TRUE(std::isnan(x[1]));
    // Unit diagonal: a NaN diagonal never reaches x.
    a = {kNaN, 0, 2, kNaN}, x = {1, 1};
    f06pjf_("U", "N", "U", &n, a.data(), &lda, x.data(), &kOne, 1, 1, 1);
    EXPECT_EQ(x, (std::vector<double>{-1, 1}));
    f06pff_("U", "T", "U", &n, a.data(), &lda, x.data(), &kOne, 1, 1, 1);
    EXPECT_EQ(x, (std::vector<double>{-1, -1}));
    // Complex division by (0, 0) gives NaN in both parts; (0, q) divides normally.
    const int one = 1;
    std::vector<cplx> za = {cplx(0, 0)}, zx = {cplx(1, 1)};
    f06sjf_("L", "N", "N", &one, za.data(), &one, zx.data(), &kOne, 1, 1, 1);
    EXPECT_TRUE(std::isnan(zx[0].real()) && std::isnan(zx[0].imag()));
    za = {cplx(0, 2)}, zx = {cplx(2, 4)};
    f06sjf_("L", "N", "N", &one, za.data(), &one, zx.data(), &kOne, 1, 1, 1);
    EXPECT_EQ(zx[0], cplx(2, -1));
    // 'C' divides by the conjugate.
    zx = {cplx(2, 4)};
    f06sjf_("l", "c", "n", &one, za.data(), &one, zx.data(), &kOne, 1, 1, 1);
    EXPECT_EQ(zx[0], cplx(-2, 1));
    // Band storage: positions that stand for no element are never read.
    const int k = 3, n3 = 3, ldb = 4;
    std::vector<double> band(12, kNaN);
    for (int j = 0; j < n3; ++j)
        for (int i = std::max(0, j - k); i <= j; ++i) band[static_cast<std::size_t>(k + i - j + j * ldb)] = 1;
    std::vector<double> xb = {1, 1, 1};
    f06pgf_("U", "T", "N", &n3, &k, band.data(), &ldb, xb.data(), &kOne, 1, 1, 1);
    EXPECT_EQ(xb, (std::vector<double>{1, 2, 3}));
}

TEST(Level2Edge, RankUpdateZeroTests) {
    int m = 2, n = 2, lda = 2;
    std::vector<double> a = {1, 2, 3, 4}, x = {kNaN, kNaN}, y = {0.0, -0.0};
    double al = 1;
    f06pmf_(&m, &n, &al, x.data(), &kOne, y.data(), &kOne, a.data(), &lda);
    EXPECT_EQ(a, (std::vector<double>{1, 2, 3, 4}));
    al = 0, y = {kNaN, 1};
    f06pmf_(&m, &n, &al, x.data(), &kOne, y.data(), &kOne, a.data(), &lda);
    EXPECT_EQ(a, (std::vector<double>{1, 2, 3, 4}));
    // ZGERU adds (0, 1), ZGERC (0, -1).
    const int one = 1;
    std::vector<cplx> za = {cplx(0, 0)}, zx = {cplx(1, 0)}, zy = {cplx(0, 1)};
    cplx zal(1, 0);
    f06smf_(&one, &one, &zal, zx.data(), &one, zy.data(), &one, za.data(), &one);
    EXPECT_EQ(za[0], cplx(0, 1));
    za = {cplx(0, 0)};
    f06snf_(&one, &one, &zal, zx.data(), &one, zy.data(), &one, za.data(), &one);
    EXPECT_EQ(za[0], cplx(0, -1));
    // INCY = -1: columns 1, 2, 3 use positions 3, 2, 1.
    const int n3 = 3, minus = -1;
    std::vector<double> b(3, 0), u = {1}, w = {1, 2, 3};
    al = 1;
    f06pmf_(&one, &n3, &al, u.data(), &one, w.data(), &minus, b.data(), &one);
    EXPECT_EQ(b, (std::vector<double>{3, 2, 1}));
}

TEST(Level2Edge, HermitianDiagonal) {
    const int n = 2, lda = 2;
    std::vector<cplx> a = {cplx(1, 7), cplx(2, 2), cplx(3, 3), cplx(4, -7)}, x = {cplx(0, 0), cplx(0, -0.0)};
    // ALPHA zero: the imaginary parts of the diagonal stay.
    double al = 0;
    f06spf_("U", &n, &al, x.data(), &kOne, a.data(), &lda, 1);
    EXPECT_EQ(a[0], cplx(1, 7));
    // ALPHA one with x zero: only those imaginary parts change, to 0.
    al = 1;
    f06spf_("L", &n, &al, x.data(), &kOne, a.data(), &lda, 1);
    EXPECT_EQ(a, (std::vector<cplx>{cplx(1, 0), cplx(2, 2), cplx(3, 3), cplx(4, 0)}));
    // ZHER with x(j) = (inf, 0): t has real part inf and imaginary part NaN.
    const int one = 1;
    std::vector<cplx> h = {cplx(0, 0)}, xi = {cplx(kInf, 0)};
    f06spf_("U", &one, &al, xi.data(), &one, h.data(), &one, 1);
    EXPECT_TRUE(std::isnan(h[0].real()));
    // ZHEMV ignores the imaginary parts of the diagonal.
    std::vector<cplx> ha = {cplx(2, 9), cplx(kNaN, kNaN), cplx(1, 1), cplx(3, -9)}, hb = ha;
    hb[0] = cplx(2, 0), hb[3] = cplx(3, 0);
    std::vector<cplx> hx = {cplx(1, 2), cplx(-1, 0.5)}, y1(2), y2(2);
    const cplx zal(0.5, 0.25), zbe(0, 0);
    f06scf_("U", &n, &zal, ha.data(), &lda, hx.data(), &kOne, &zbe, y1.data(), &kOne, 1);
    f06scf_("U", &n, &zal, hb.data(), &lda, hx.data(), &kOne, &zbe, y2.data(), &kOne, 1);
    EXPECT_TRUE(same_bits(y1, y2));
}

TEST(Level2Edge, ComplexSymmetricKernels) {
    const int one = 1;
    // A = (i), x = (1), ALPHA = 1, BETA = 0: y = (i); no conjugation anywhere.
    std::vector<cplx> a = {cplx(0, 1)}, x = {cplx(1, 0)}, y = {cplx(kNaN, kNaN)};
    const cplx al(1, 0), be(0, 0);
    f06taf_("U", &one, &al, a.data(), &one, x.data(), &one, &be, y.data(), &one, 1);
    EXPECT_EQ(y[0], cplx(0, 1));
    f06tcf_("L", &one, &al, a.data(), x.data(), &one, &be, y.data(), &one, 1);
    EXPECT_EQ(y[0], cplx(0, 1));
    // Upper and lower triangles of one symmetric matrix agree to rounding;
    // the product equals the dense one.
    const int n = 4;
    std::vector<cplx> s(16);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) s[i + j * n] = s[j + i * n] = rnd<cplx>();
    auto xv = rvec<cplx>(4);
    std::vector<cplx> yu(4), yl(4), yd(4);
    const cplx a2(0.5, -1), b0(0, 0);
    f06taf_("U", &n, &a2, s.data(), &n, xv.data(), &one, &b0, yu.data(), &one, 1);
    f06taf_("L", &n, &a2, s.data(), &n, xv.data(), &one, &b0, yl.data(), &one, 1);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) yd[i] += s[i + j * n] * xv[j];
        yd[i] *= a2;
        EXPECT_NEAR(std::abs(yu[i] - yd[i]), 0, 1e-14);
        EXPECT_NEAR(std::abs(yl[i] - yd[i]), 0, 1e-14);
    }
    // Rank-one update: x(j) = -0 skips column j; the update writes one triangle only.
    std::vector<cplx> u(16, cplx(kNaN, 0)), xu = {cplx(1, 1), cplx(-0.0, -0.0), cplx(2, 0), cplx(0, 1)};
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) u[i + j * n] = cplx(1, 0);
    f06tbf_("U", &n, &al, xu.data(), &one, u.data(), &n, 1);
    EXPECT_EQ(u[1 + 1 * n], cplx(1, 0));  // column 2 skipped
    EXPECT_EQ(u[0 + 2 * n], cplx(1, 0) + xu[0] * xu[2]);
    EXPECT_EQ(u[3 + 3 * n], cplx(0, 0));   // (i)(i) + 1 = 0: no conjugation
    EXPECT_TRUE(std::isnan(u[1].real()));  // lower triangle not touched
    // Packed with a negative increment equals the reversed vector with increment 1.
    std::vector<cplx> p1 = rvec<cplx>(10), p2 = p1, xr(xu.rbegin(), xu.rend());
    xu[1] = cplx(0.5, 0.5), xr[2] = xu[1];
    const int minus = -1;
    f06tdf_("L", &n, &a2, xu.data(), &minus, p1.data(), 1);
    f06tdf_("L", &n, &a2, xr.data(), &one, p2.data(), 1);
    EXPECT_TRUE(same_bits(p1, p2));
}

namespace {

struct BadCall {
    const char* name;  // the reporter's expected routine (the part after the slash, or the whole)
    int position;
    std::function<void()> call;
};

}  // namespace

TEST(Level2Edge, BadArgumentsReportTheirPosition) {
    double d[16] = {}, dy[16] = {};
    cplx z[16] = {}, zy[16] = {};
    const double r = 1;
    const cplx c(1, 0);
    const int m1 = -1, z0 = 0, p1 = 1, p2 = 2, p3 = 3;
    const BadCall cases[] = {
        {"DGEMV", 1, [&] { f06paf_("X", &m1, &p1, &r, d, &p1, d, &p1, &r, dy, &p1, 1); }},
        {"DGEMV", 2, [&] { f06paf_("N", &m1, &p1, &r, d, &p1, d, &p1, &r, dy, &p1, 1); }},
        {"DGEMV", 3, [&] { f06paf_("N", &p1, &m1, &r, d, &p1, d, &p1, &r, dy, &p1, 1); }},
        {"DGEMV", 6, [&] { f06paf_("N", &z0, &p1, &r, d, &z0, d, &p1, &r, dy, &p1, 1); }},
        {"DGEMV", 8, [&] { f06paf_("T", &p1, &p1, &r, d, &p1, d, &z0, &r, dy, &z0, 1); }},
        {"DGEMV", 11, [&] { f06paf_("T", &p1, &p1, &r, d, &p1, d, &p1, &r, dy, &z0, 1); }},
        {"ZGEMV", 6, [&] { f06saf_("C", &p2, &p1, &c, z, &p1, z, &p1, &c, zy, &p1, 1); }},
        {"SGEMV", 8,
         [&] {
             float f[4] = {}, g[4] = {}, fa = 1;
             f06paen_("N", &p1, &p1, &fa, f, &p1, f, &z0, &fa, g, &p1, "F06PAE/SGEMV", 1, 12);
         }},
        {"DGBMV", 4, [&] { f06pbf_("N", &p1, &p1, &m1, &p1, &r, d, &p3, d, &p1, &r, dy, &p1, 1); }},
        {"DGBMV", 5, [&] { f06pbf_("N", &p1, &p1, &p1, &m1, &r, d, &p3, d, &p1, &r, dy, &p1, 1); }},
        {"DGBMV", 8, [&] { f06pbf_("N", &p1, &p1, &p1, &p1, &r, d, &p2, d, &p1, &r, dy, &p1, 1); }},
        {"ZGBMV", 10, [&] { f06sbf_("N", &p1, &p1, &p1, &p1, &c, z, &p3, z, &z0, &c, zy, &p1, 1); }},
        {"ZGBMV", 13, [&] { f06sbf_("N", &p1, &p1, &p1, &p1, &c, z, &p3, z, &p1, &c, zy, &z0, 1); }},
        {"DSYMV", 1, [&] { f06pcf_("x", &m1, &r, d, &p1, d, &p1, &r, dy, &p1, 1); }},
        {"DSYMV", 5, [&] { f06pcf_("U", &p3, &r, d, &p2, d, &p1, &r, dy, &p1, 1); }},
        {"ZHEMV", 10, [&] { f06scf_("L", &p1, &c, z, &p1, z, &p1, &c, zy, &z0, 1); }},
        {"DSBMV", 3, [&] { f06pdf_("U", &p1, &m1, &r, d, &p1, d, &p1, &r, dy, &p1, 1); }},
        {"DSBMV", 6, [&] { f06pdf_("U", &p1, &p1, &r, d, &p1, d, &p1, &r, dy, &p1, 1); }},
        {"ZHBMV", 8, [&] { f06sdf_("U", &p1, &p1, &c, z, &p2, z, &z0, &c, zy, &p1, 1); }},
        {"DSPMV", 6, [&] { f06pef_("U", &p1, &r, d, d, &z0, &r, dy, &p1, 1); }},
        {"ZHPMV", 9, [&] { f06sef_("L", &p1, &c, z, z, &p1, &c, zy, &z0, 1); }},
        {"DTRMV", 2, [&] { f06pff_("U", "Q", "N", &p1, d, &p1, dy, &p1, 1, 1, 1); }},
        {"DTRMV", 3, [&] { f06pff_("U", "N", "X", &p1, d, &p1, dy, &p1, 1, 1, 1); }},
        {"DTRMV", 4, [&] { f06pff_("U", "N", "N", &m1, d, &p1, dy, &p1, 1, 1, 1); }},
        {"DTRMV", 6, [&] { f06pff_("U", "N", "N", &z0, d, &z0, dy, &p1, 1, 1, 1); }},
        {"DTRMV", 8, [&] { f06pff_("U", "N", "N", &z0, d, &p1, dy, &z0, 1, 1, 1); }},
        {"ZTBMV", 5, [&] { f06sgf_("L", "N", "N", &p1, &m1, z, &p1, zy, &p1, 1, 1, 1); }},
        {"ZTBMV", 7, [&] { f06sgf_("L", "N", "N", &p1, &p1, z, &p1, zy, &p1, 1, 1, 1); }},
        {"ZTBMV", 9, [&] { f06sgf_("L", "N", "N", &z0, &p1, z, &p2, zy, &z0, 1, 1, 1); }},
        {"DTPMV", 7, [&] { f06phf_("U", "T", "U", &z0, d, dy, &z0, 1, 1, 1); }},
        {"DTRSV", 6, [&] { f06pjf_("L", "T", "N", &p2, d, &p1, dy, &p1, 1, 1, 1); }},
        {"ZTRSV", 1, [&] { f06sjf_("Z", "Q", "N", &m1, z, &z0, zy, &z0, 1, 1, 1); }},
        {"STRSV", 8,
         [&] {
             float f[4] = {};
             f06pjen_("U", "N", "N", &p1, f, &p1, f, &z0, "F06PJE/STRSV", 1, 1, 1, 12);
         }},
        {"CTRSV", 3,
         [&] {
             std::complex<float> f[4] = {};
             f06sjen_("U", "N", "D", &p1, f, &p1, f, &p1, "F06SJE/CTRSV", 1, 1, 1, 12);
         }},
        {"DTBSV", 7, [&] { f06pkf_("U", "N", "N", &p1, &p2, d, &p2, dy, &p1, 1, 1, 1); }},
        {"ZTPSV", 7, [&] { f06slf_("U", "N", "N", &p1, z, zy, &z0, 1, 1, 1); }},
        {"DGER", 1, [&] { f06pmf_(&m1, &m1, &r, d, &p1, d, &p1, dy, &p1); }},
        {"DGER", 2, [&] { f06pmf_(&p1, &m1, &r, d, &p1, d, &p1, dy, &p1); }},
        {"DGER", 5, [&] { f06pmf_(&z0, &p1, &r, d, &z0, d, &p1, dy, &p1); }},
        {"DGER", 7, [&] { f06pmf_(&p1, &p1, &r, d, &p1, d, &z0, dy, &p1); }},
        {"DGER", 9, [&] { f06pmf_(&z0, &p1, &r, d, &p1, d, &p1, dy, &z0); }},
        {"ZGERC", 9, [&] { f06snf_(&p2, &p1, &c, z, &p1, z, &p1, zy, &p1); }},
        {"CGERU", 7,
         [&] {
             std::complex<float> f[4] = {}, fa(1, 0);
             f06smen_(&p1, &p1, &fa, f, &p1, f, &z0, f, &p1, "F06SME/CGERU", 12);
         }},
        {"DSYR", 7, [&] { f06ppf_("U", &z0, &r, d, &p1, dy, &z0, 1); }},
        {"DSPR", 5, [&] { f06pqf_("L", &p1, &r, d, &z0, dy, 1); }},
        {"DSYR2", 7, [&] { f06prf_("U", &p1, &r, d, &p1, d, &z0, dy, &p1, 1); }},
        {"DSYR2", 9, [&] { f06prf_("U", &z0, &r, d, &p1, d, &p1, dy, &z0, 1); }},
        {"ZHER", 1, [&] { f06spf_("X", &m1, &r, z, &p1, zy, &p1, 1); }},
        {"ZHPR2", 2, [&] { f06ssf_("U", &m1, &c, z, &p1, z, &p1, zy, 1); }},
        {"ZHER2", 9, [&] { f06srf_("L", &p2, &c, z, &p1, z, &p1, zy, &p1, 1); }},
        {"F06TAF", 1, [&] { f06taf_("x", &m1, &c, z, &p1, z, &p1, &c, zy, &p1, 1); }},
        {"F06TAF", 5, [&] { f06taf_("U", &z0, &c, z, &z0, z, &p1, &c, zy, &p1, 1); }},
        {"F06TAF", 7, [&] { f06taf_("U", &p1, &c, z, &p1, z, &z0, &c, zy, &p1, 1); }},
        {"F06TAF", 10, [&] { f06taf_("U", &p1, &c, z, &p1, z, &p1, &c, zy, &z0, 1); }},
        {"F06TBF", 5, [&] { f06tbf_("U", &p1, &c, z, &z0, zy, &z0, 1); }},
        {"F06TBF", 7, [&] { f06tbf_("U", &z0, &c, z, &p1, zy, &z0, 1); }},
        {"F06TCF", 6, [&] { f06tcf_("L", &p1, &c, z, z, &z0, &c, zy, &p1, 1); }},
        {"F06TCF", 9, [&] { f06tcf_("L", &p1, &c, z, z, &p1, &c, zy, &z0, 1); }},
        {"F06TDF", 2, [&] { f06tdf_("L", &m1, &c, z, &p1, zy, 1); }},
    };
    for (const BadCall& b : cases) {
        std::fill(std::begin(dy), std::end(dy), 7.0);
        std::fill(std::begin(zy), std::end(zy), cplx(7, 7));
        EXPECT_TRUE(reports(b.name, b.position, b.call)) << b.name << " position " << b.position;
        EXPECT_TRUE(std::all_of(std::begin(dy), std::end(dy), [](double v) { return v == 7; })) << b.name;
        EXPECT_TRUE(std::all_of(std::begin(zy), std::end(zy), [](cplx v) { return v == cplx(7, 7); })) << b.name;
    }
}

namespace {

[[noreturn]] void dgemv_with_bad_lda(const std::string& path) {
    std::freopen(path.c_str(), "w", stdout);
    const int m = 0, n = 1, lda = 0, one = 1;
    double d[2] = {}, r = 1;
    f06paf_("N", &m, &n, &r, d, &lda, d, &one, &r, d, &one, 1);
    std::abort();
}

}  // namespace

TEST(Level2Edge, NormalModeStopsWithTheMessage) {
    // The child starts afresh, so the reporter is in its normal mode there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = ::testing::TempDir() + "/f06_level2_report.txt";
    EXPECT_EXIT(dgemv_with_bad_lda(path), ::testing::ExitedWithCode(0), "");
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[200] = {};
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    std::fclose(f);
    EXPECT_STREQ(line, " ** On entry to F06PAF/DGEMV parameter number  6 had an illegal value\n");
}

namespace {

template <class F, class D>
double rel(const std::vector<F>& f, const std::vector<D>& d) {
    double e = 0, s = 1e-30;
    for (std::size_t i = 0; i < f.size(); ++i) {
        e = std::max(e, std::abs(std::complex<double>(f[i]) - std::complex<double>(d[i])));
        s = std::max(s, std::abs(std::complex<double>(d[i])));
    }
    return e / s;
}

template <class F, class D>
std::vector<F> narrow(const std::vector<D>& d) {
    std::vector<F> f(d.size());
    for (std::size_t i = 0; i < d.size(); ++i) f[i] = F(d[i]);
    return f;
}
template <class D, class F>
std::vector<D> widen(const std::vector<F>& f) {
    std::vector<D> d(f.size());
    for (std::size_t i = 0; i < f.size(); ++i) d[i] = D(f[i]);
    return d;
}

}  // namespace

// The single-precision engines against their double-precision families on
// the same (single-precision) data: agreement to single-precision rounding.
TEST(Level2Edge, SinglePrecisionTwins) {
    using cf = std::complex<float>;
    const int m = 21, n = 19, lda = 22, one = 1, minus = -1;   // past the blocks of eight columns
    for (const char* tr : {"N", "T", "C"}) {
        const auto ad = widen<double>(narrow<float>(rvec<double>(lda * n)));
        const auto xd = widen<double>(narrow<float>(rvec<double>(21))),
                   y0 = widen<double>(narrow<float>(rvec<double>(21)));
        auto yd = y0;
        auto yf = narrow<float>(y0);
        const double al = 0.5, be = -0.25;
        const float alf = 0.5f, bef = -0.25f;
        const auto af = narrow<float>(ad), xf = narrow<float>(xd);
        f06paf_(tr, &m, &n, &al, ad.data(), &lda, xd.data(), &one, &be, yd.data(), &minus, 1);
        f06paen_(tr, &m, &n, &alf, af.data(), &lda, xf.data(), &one, &bef, yf.data(), &minus, "F06PAE/SGEMV", 1,
                 12);
        EXPECT_LE(rel(yf, yd), 1e-5) << tr;

        const auto za = widen<cplx>(narrow<cf>(rvec<cplx>(lda * n)));
        const auto zx = widen<cplx>(narrow<cf>(rvec<cplx>(21)));
        const auto zy0 = widen<cplx>(narrow<cf>(rvec<cplx>(21)));
        auto zyd = zy0;
        auto zyf = narrow<cf>(zy0);
        const cplx zal(0.5, 0.25), zbe(1, 0);
        const cf zalf(0.5f, 0.25f), zbef(1, 0);
        const auto zaf = narrow<cf>(za), zxf = narrow<cf>(zx);
        f06saf_(tr, &m, &n, &zal, za.data(), &lda, zx.data(), &one, &zbe, zyd.data(), &one, 1);
        f06saen_(tr, &m, &n, &zalf, zaf.data(), &lda, zxf.data(), &one, &zbef, zyf.data(), &one, "F06SAE/CGEMV", 1,
                 12);
        EXPECT_LE(rel(zyf, zyd), 1e-5) << tr;

        // Triangular solves with a dominant diagonal.
        auto ta = ad;
        for (int j = 0; j < n; ++j) ta[j + j * lda] += 4;
        const auto taf = narrow<float>(ta);
        auto sx = xd;
        auto sxf = narrow<float>(xd);
        f06pjf_("L", tr, "N", &n, ta.data(), &lda, sx.data(), &one, 1, 1, 1);
        f06pjen_("L", tr, "N", &n, taf.data(), &lda, sxf.data(), &one, "F06PJE/STRSV", 1, 1, 1, 12);
        EXPECT_LE(rel(sxf, sx), 1e-5) << tr;
        auto tz = za;
        for (int j = 0; j < n; ++j) tz[j + j * lda] += cplx(0, 4);
        const auto tzf = narrow<cf>(tz);
        auto szx = zx;
        auto szf = narrow<cf>(zx);
        f06sjf_("U", tr, "N", &n, tz.data(), &lda, szx.data(), &one, 1, 1, 1);
        f06sjen_("U", tr, "N", &n, tzf.data(), &lda, szf.data(), &one, "F06SJE/CTRSV", 1, 1, 1, 12);
        EXPECT_LE(rel(szf, szx), 1e-5) << tr;
    }
    // Rank-one updates.
    const auto ad = widen<double>(narrow<float>(rvec<double>(lda * n)));
    const auto xd = widen<double>(narrow<float>(rvec<double>(m))),
               yd = widen<double>(narrow<float>(rvec<double>(n)));
    auto a1 = ad;
    auto a1f = narrow<float>(ad);
    const double al = 1.5;
    const float alf = 1.5f;
    const auto xf = narrow<float>(xd), yf = narrow<float>(yd);
    f06pmf_(&m, &n, &al, xd.data(), &one, yd.data(), &minus, a1.data(), &lda);
    f06pmen_(&m, &n, &alf, xf.data(), &one, yf.data(), &minus, a1f.data(), &lda, "F06PME/SGER", 11);
    EXPECT_LE(rel(a1f, a1), 1e-6);
    const auto za = widen<cplx>(narrow<cf>(rvec<cplx>(lda * n)));
    const auto zx = widen<cplx>(narrow<cf>(rvec<cplx>(m))), zy = widen<cplx>(narrow<cf>(rvec<cplx>(n)));
    auto z1 = za;
    auto z1f = narrow<cf>(za);
    const cplx zal(0.5, -1);
    const cf zalf(0.5f, -1.0f);
    const auto zxf = narrow<cf>(zx), zyf = narrow<cf>(zy);
    f06smf_(&m, &n, &zal, zx.data(), &one, zy.data(), &one, z1.data(), &lda);
    f06smen_(&m, &n, &zalf, zxf.data(), &one, zyf.data(), &one, z1f.data(), &lda, "F06SME/CGERU", 12);
    EXPECT_LE(rel(z1f, z1), 1e-6);
}
