// Cholesky factorisation and solve in packed and band storage, the
// tridiagonal L·D·Lᴴ factorisation and solve, and their simple drivers.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_chol.h"
#include "qorvex/f07_lu.h"
#include "qv/vendor_chol.hpp"

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;
const double kNan = std::numeric_limits<double>::quiet_NaN();

template <class T> struct Forms;
template <> struct Forms<double> {
    static constexpr auto pfactor = f07gdf_;
    static constexpr auto psolve = f07gef_;
    static constexpr auto pdriver = f07gaf_;
    static constexpr auto bfactor = f07hdf_;
    static constexpr auto bsolve = f07hef_;
    static constexpr auto bdriver = f07haf_;
    static constexpr auto bkernel = f07hdzn_;
    static constexpr const char* table = "F07HDFN";
    static void vendor_pfactor(const char* u, const int* n, double* ap, int* info) { qv::vendor::dpptrf(u, n, ap, info, 1); }
    static void vendor_bfactor(const char* u, const int* n, const int* kd, double* ab, const int* ldab, int* info) {
        qv::vendor::dpbtrf(u, n, kd, ab, ldab, info, 1);
    }
};
template <> struct Forms<cplx> {
    static constexpr auto pfactor = f07grf_;
    static constexpr auto psolve = f07gsf_;
    static constexpr auto pdriver = f07gnf_;
    static constexpr auto bfactor = f07hrf_;
    static constexpr auto bsolve = f07hsf_;
    static constexpr auto bdriver = f07hnf_;
    static constexpr auto bkernel = f07hrzn_;
    static constexpr const char* table = "F07HRFN";
    static void vendor_pfactor(const char* u, const int* n, cplx* ap, int* info) { qv::vendor::zpptrf(u, n, ap, info, 1); }
    static void vendor_bfactor(const char* u, const int* n, const int* kd, cplx* ab, const int* ldab, int* info) {
        qv::vendor::zpbtrf(u, n, kd, ab, ldab, info, 1);
    }
};

// Sets a block size in the tuning table for the scope.
class BlockSize {
public:
    BlockSize(const char* name, int nb) : name_(name) {
        const int get = 0, set = 1, one = 1;
        f07zazn_(&one, name_, &old_, &get, 7);
        f07zazn_(&one, name_, &nb, &set, 7);
    }
    ~BlockSize() {
        const int set = 1, one = 1;
        f07zazn_(&one, name_, &old_, &set, 7);
    }

private:
    const char* name_;
    int old_ = 0;
};

// ‖A − FᴴF‖₁/(n‖A‖₁ε) for a factor F (upper) or ‖A − FFᴴ‖ (lower) given in full.
template <class T>
double factor_ratio(const Mat<T>& a, const Mat<T>& t, bool upper) {
    const int n = a.n;
    if (n == 0) return 0;
    const auto p = upper ? qv::testing::multiply('C', t, 'N', t) : qv::testing::multiply('N', t, 'C', t);
    Mat<T> d(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) d(i, j) = p(i, j) - a(i, j);
    return qv::testing::norm1(d) / (n * qv::testing::norm1(a) * kEps);
}

// The full triangle of a band factor held in symmetric band storage.
template <class T>
Mat<T> from_sym_band(const Mat<T>& ab, int n, int kd, bool upper) {
    Mat<T> t(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            if (upper && i <= j && j - i <= kd) t(i, j) = ab(kd + i - j, j);
            if (!upper && i >= j && i - j <= kd) t(i, j) = ab(i - j, j);
        }
    return t;
}

inline double conj_of(double x) { return x; }
inline cplx conj_of(const cplx& x) { return std::conj(x); }

// A Hermitian positive-definite band matrix of bandwidth kd.
template <class T>
Mat<T> definite_band(int n, int kd, std::uint64_t seed) {
    auto a = qv::testing::banded<T>(n, n, kd, kd, seed, true);
    for (int j = 0; j < n; ++j) {
        a(j, j) = T(std::abs(a(j, j)) + 1.0);
        for (int i = j + 1; i < n; ++i) a(i, j) = conj_of(a(j, i));
    }
    return a;
}

template <class T>
class CholStorage : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(CholStorage, Types);

// ---- packed ------------------------------------------------------------------
TYPED_TEST(CholStorage, PackedResidualsAndTheVendorsFactor) {
    using T = TypeParam;
    for (int n : {0, 1, 2, 57, 128, 300})
        for (bool upper : {true, false}) {
            SCOPED_TRACE(::testing::Message() << n << (upper ? " U" : " L"));
            const char* u = upper ? "U" : "L";
            const auto a = qv::testing::hermitian_definite<T>(n, 1e4, qv::testing::Spread::Geometric, n + 1);
            auto ap = qv::testing::to_packed(a, upper), vp = ap;
            int info = -9, vinfo = -9;
            Forms<T>::pfactor(u, &n, ap.data(), &info, 1);
            Forms<T>::vendor_pfactor(u, &n, vp.data(), &vinfo);
            ASSERT_EQ(info, 0);
            EXPECT_EQ(vinfo, 0);
            if (n == 0) continue;
            const auto t = qv::testing::from_packed(ap, n, upper);
            EXPECT_LT(factor_ratio(a, t, upper), 30.0);
            double diff = 0;
            for (std::size_t k = 0; k < ap.size(); ++k) diff = std::max(diff, std::abs(ap[k] - vp[k]));
            EXPECT_LE(diff, 16 * n * kEps * qv::testing::norm1(a));
            for (int nrhs : {1, 5}) {
                const auto b = qv::testing::random_matrix<T>(n, nrhs, 40 + nrhs);
                auto x = b, y = b;
                Forms<T>::psolve(u, &n, &nrhs, ap.data(), x.data(), &x.ld, &info, 1);
                EXPECT_EQ(info, 0);
                EXPECT_LT(qv::testing::solve_ratio('N', a, x, b), 30.0);
                auto ap2 = qv::testing::to_packed(a, upper);
                Forms<T>::pdriver(u, &n, &nrhs, ap2.data(), y.data(), &y.ld, &info, 1);
                EXPECT_EQ(info, 0);
                EXPECT_EQ(x.v, y.v);
            }
        }
}

// The packed test is AJJ <= 0 alone: a NaN pivot runs to the end.
TYPED_TEST(CholStorage, PackedPivotTableAndFailureLayouts) {
    using T = TypeParam;
    // a11 = 4, a12 = 2, a22 = 1: AP(1) = 2, AP(2) = 1, second pivot 0.
    for (const char* u : {"U", "L", "u", "l"}) {
        std::vector<T> ap = {T(4), T(2), T(1)};
        const int n = 2;
        int info = -9;
        Forms<T>::pfactor(u, &n, ap.data(), &info, 1);
        EXPECT_EQ(info, 2) << u;
        EXPECT_EQ(ap[0], T(2));
        EXPECT_EQ(ap[1], T(1));
        EXPECT_EQ(ap[2], T(0));
    }
    struct Row { double v; int info; };
    const Row rows[] = {{0.0, 3}, {-2.0, 3}, {kNan, 0}};
    for (const Row& r : rows)
        for (bool upper : {true, false}) {
            const int n = 6;
            auto a = qv::testing::hermitian_definite<T>(n, 10, qv::testing::Spread::Geometric, 3);
            for (int i = 0; i < n; ++i) a(i, 2) = a(2, i) = T(0);
            a(2, 2) = T(r.v);
            if constexpr (std::is_same_v<T, cplx>) a(4, 4) = cplx(a(4, 4).real(), 9.0);  // ignored
            auto ap = qv::testing::to_packed(a, upper);
            int info = -9;
            Forms<T>::pfactor(upper ? "U" : "L", &n, ap.data(), &info, 1);
            EXPECT_EQ(info, r.info) << r.v << upper;
            const auto t = qv::testing::from_packed(ap, n, upper);
            if (r.info) EXPECT_EQ(std::real(t(2, 2)), r.v);
            else EXPECT_TRUE(std::isnan(std::real(t(n - 1, n - 1))));
            if constexpr (std::is_same_v<T, cplx>)
                for (int j = 0; j < (r.info ? 3 : n); ++j) EXPECT_EQ(t(j, j).imag(), 0.0);
        }
}

// ---- band --------------------------------------------------------------------
TYPED_TEST(CholStorage, BandResidualsForEveryPathAndTableSetting) {
    using T = TypeParam;
    for (int nb : {32, 1, 40})
        for (int kd : {0, 31, 32, 33, 70})
            for (int n : {1, 40, 150})
                for (bool upper : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << "nb " << nb << " kd " << kd << " n " << n << upper);
                    BlockSize table(Forms<T>::table, nb);
                    const char* u = upper ? "U" : "L";
                    const auto a = definite_band<T>(n, kd, 7 * n + kd);
                    const int ldab = kd + 3;
                    auto ab = qv::testing::to_sym_band(a, upper, kd, ldab), vb = ab;
                    int info = -9, vinfo = -9;
                    Forms<T>::bfactor(u, &n, &kd, ab.data(), &ldab, &info, 1);
                    Forms<T>::vendor_bfactor(u, &n, &kd, vb.data(), &ldab, &vinfo);
                    ASSERT_EQ(info, 0);
                    EXPECT_EQ(vinfo, 0);
                    EXPECT_LT(factor_ratio(a, from_sym_band(ab, n, kd, upper), upper), 30.0);
                    double diff = 0;
                    for (int j = 0; j < n; ++j)
                        for (int i = 0; i < kd + 1; ++i) diff = std::max(diff, std::abs(ab(i, j) - vb(i, j)));
                    EXPECT_LE(diff, 16 * n * kEps * qv::testing::norm1(a));
                    const int nrhs = 3;
                    const auto b = qv::testing::random_matrix<T>(n, nrhs, 5);
                    auto x = b, y = b;
                    Forms<T>::bsolve(u, &n, &kd, &nrhs, ab.data(), &ldab, x.data(), &x.ld, &info, 1);
                    EXPECT_EQ(info, 0);
                    EXPECT_LT(qv::testing::solve_ratio('N', a, x, b), 30.0);
                    auto ab2 = qv::testing::to_sym_band(a, upper, kd, ldab);
                    Forms<T>::bdriver(u, &n, &kd, &nrhs, ab2.data(), &ldab, y.data(), &y.ld, &info, 1);
                    EXPECT_EQ(info, 0);
                    EXPECT_EQ(x.v, y.v);
                }
}

// The column kernel tests ajj <= 0 only (a NaN passes; 'U' stores ajj, 'L'
// keeps the value); the blocked sweep's diagonal blocks catch a NaN.
TYPED_TEST(CholStorage, BandPivotTable) {
    using T = TypeParam;
    struct Row { int kd; double v; bool upper; int info; };
    const Row rows[] = {{0, 0.0, true, 5}, {0, -1.0, false, 5}, {4, -3.0, true, 5}, {4, -3.0, false, 5},
                        {4, kNan, true, 0}, {4, kNan, false, 0}, {40, kNan, true, 5}, {40, kNan, false, 5},
                        {40, 0.0, false, 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.kd << " " << r.v << " " << r.upper);
        const int n = 60;
        auto a = definite_band<T>(n, r.kd, 9);
        for (int i = 0; i < n; ++i)
            if (i != 4) a(i, 4) = a(4, i) = T(0);
        a(4, 4) = T(r.v);
        const int ldab = r.kd + 1;
        auto ab = qv::testing::to_sym_band(a, r.upper, r.kd, ldab);
        int info = -9;
        Forms<T>::bfactor(r.upper ? "U" : "L", &n, &r.kd, ab.data(), &ldab, &info, 1);
        EXPECT_EQ(info, r.info);
        const T got = ab(r.upper ? r.kd : 0, 4);
        if (std::isnan(r.v)) EXPECT_TRUE(std::isnan(std::real(got)));
        else EXPECT_EQ(std::real(got), r.v);
    }
    // Complex: the kernel ignores the diagonal's imaginary parts and writes
    // a real diagonal.
    if constexpr (std::is_same_v<T, cplx>) {
        const int n = 3, kd = 1, ldab = 2;
        for (bool upper : {true, false}) {
            auto a = definite_band<T>(n, kd, 4);
            auto ab = qv::testing::to_sym_band(a, upper, kd, ldab);
            for (int j = 0; j < n; ++j) ab(upper ? kd : 0, j) += cplx(0, 5);
            int info = -9;
            f07hrzn_(upper ? "U" : "L", &n, &kd, ab.data(), &ldab, &info, 1);
            EXPECT_EQ(info, 0);
            for (int j = 0; j < n; ++j) EXPECT_EQ(ab(upper ? kd : 0, j).imag(), 0.0);
            EXPECT_LT(factor_ratio(a, from_sym_band(ab, n, kd, upper), upper), 30.0);
        }
    }
}

// ---- tridiagonal ---------------------------------------------------------------
// The real factorisation and solve do the vendor's operations in the
// vendor's order: equal bit for bit.
TEST(CholTridiagonal, RealEqualsTheVendorBitForBit) {
    for (int n : {0, 1, 2, 3, 4, 5, 6, 9, 1000})
        for (int nrhs : {1, 2, 3, 70}) {
            SCOPED_TRACE(::testing::Message() << n << " " << nrhs);
            qv::testing::Rng rng(n * 100 + nrhs);
            std::vector<double> d(n), e(n > 0 ? n - 1 : 0);
            for (auto& v : e) v = rng.symmetric();
            for (auto& v : d) v = 2.5 + rng.uniform();
            auto d2 = d, e2 = e;
            int info = -9, vinfo = -9;
            f07jdf_(&n, d.data(), e.data(), &info);
            qv::vendor::dpttrf(&n, d2.data(), e2.data(), &vinfo);
            EXPECT_EQ(info, vinfo);
            EXPECT_TRUE(qv::testing::same_bits(d, d2));
            EXPECT_TRUE(qv::testing::same_bits(e, e2));
            const int ldb = std::max(1, n);
            std::vector<double> b(static_cast<std::size_t>(ldb) * nrhs);
            for (auto& v : b) v = rng.symmetric();
            auto b2 = b;
            f07jef_(&n, &nrhs, d.data(), e.data(), b.data(), &ldb, &info);
            qv::vendor::dpttrs(&n, &nrhs, d2.data(), e2.data(), b2.data(), &ldb, &vinfo);
            EXPECT_EQ(info, vinfo);
            EXPECT_TRUE(qv::testing::same_bits(b, b2));
        }
}

// Factorisation pivots: every index reached through the lead-in and the
// groups of four; NaN passes.
TEST(CholTridiagonal, FirstFailingPivotThroughTheUnrolledGroups) {
    for (int n : {1, 5, 8, 13})
        for (int k = 1; k <= n; ++k)
            for (double v : {0.0, -1.0, kNan}) {
                std::vector<double> d(n, 4.0), e(n > 1 ? n - 1 : 0, 1.0);
                std::vector<cplx> ce(e.size(), cplx(1.0, 0.5));
                d[k - 1] = v;
                auto d2 = d, d3 = d;
                auto e2 = e;
                int info = -9, vinfo = -9, cinfo = -9;
                f07jdf_(&n, d.data(), e.data(), &info);
                qv::vendor::dpttrf(&n, d2.data(), e2.data(), &vinfo);
                f07jrf_(&n, d3.data(), ce.data(), &cinfo);
                EXPECT_EQ(info, vinfo) << n << " " << k << " " << v;
                EXPECT_EQ(info, std::isnan(v) ? 0 : k);
                EXPECT_EQ(cinfo, info);
                if (info) EXPECT_EQ(std::memcmp(d.data(), d2.data(), sizeof(double) * n), 0);
            }
}

TEST(CholTridiagonal, ComplexSolvesAgreeWithFullStorageAndTheVendor) {
    for (int n : {1, 2, 7, 40})
        for (int nrhs : {1, 2, 3, 40}) {
            SCOPED_TRACE(::testing::Message() << n << " " << nrhs);
            qv::testing::Rng rng(n + 31 * nrhs);
            std::vector<double> d(n);
            std::vector<cplx> e(n - 1);
            for (auto& v : d) v = 3.0 + rng.uniform();
            for (auto& v : e) v = cplx(rng.symmetric(), rng.symmetric());
            // The same Hermitian matrix in full storage, E below the diagonal.
            Mat<cplx> a(n, n);
            for (int i = 0; i < n; ++i) a(i, i) = d[i];
            for (int i = 0; i + 1 < n; ++i) a(i + 1, i) = e[i], a(i, i + 1) = std::conj(e[i]);
            const auto b = qv::testing::random_matrix<cplx>(n, nrhs, 3);
            auto x = b, y = b, z = b;
            auto df = d, d2 = d;
            auto ef = e, e2 = e;
            int info = -9;
            f07jnf_(&n, &nrhs, df.data(), ef.data(), x.data(), &x.ld, &info);
            EXPECT_EQ(info, 0);
            EXPECT_LT(qv::testing::solve_ratio('N', a, x, b), 30.0);
            auto af = a;
            f07fnf_("L", &n, &nrhs, af.data(), &af.ld, y.data(), &y.ld, &info, 1);
            for (std::size_t k = 0; k < x.v.size(); ++k) EXPECT_LE(std::abs(x.v[k] - y.v[k]), 1e-12);
            // The vendor's solve on the vendor's factor.
            qv::vendor::zpttrf(&n, d2.data(), e2.data(), &info);
            qv::vendor::zpttrs("L", &n, &nrhs, d2.data(), e2.data(), z.data(), &z.ld, &info, 1);
            for (std::size_t k = 0; k < x.v.size(); ++k) EXPECT_LE(std::abs(x.v[k] - z.v[k]), 1e-13);
            // 'U' reads the conjugate matrix: with E conjugated it is the same system.
            std::vector<cplx> ec(ef.size());
            for (std::size_t k = 0; k < ef.size(); ++k) ec[k] = std::conj(ef[k]);
            auto w = b;
            f07jsf_("U", &n, &nrhs, df.data(), ec.data(), w.data(), &w.ld, &info, 1);
            for (std::size_t k = 0; k < x.v.size(); ++k) EXPECT_LE(std::abs(x.v[k] - w.v[k]), 1e-13);
        }
}

TEST(CholTridiagonal, BlocksOfRightHandSidesFollowTheTable) {
    // The table's block size changes the blocking, never the result.
    const int n = 50, nrhs = 70;
    qv::testing::Rng rng(5);
    std::vector<double> d(n), e(n - 1);
    for (auto& v : d) v = 3.0 + rng.uniform();
    for (auto& v : e) v = rng.symmetric();
    int info = -9;
    f07jdf_(&n, d.data(), e.data(), &info);
    const auto b = qv::testing::random_matrix<double>(n, nrhs, 6);
    auto x = b;
    f07jef_(&n, &nrhs, d.data(), e.data(), x.data(), &x.ld, &info);
    for (int nb : {1, 6, 32, 100}) {
        BlockSize table("F07JEFN", nb);
        auto y = b;
        f07jef_(&n, &nrhs, d.data(), e.data(), y.data(), &y.ld, &info);
        EXPECT_EQ(x.v, y.v) << nb;
    }
    // Kernels called directly; N = 1 multiplies by the reciprocal.
    const int one = 1, three = 3;
    double d1 = 4.0, e1 = 0, b1[3] = {1, 2, 3};
    f07jezn_(&one, &three, &d1, &e1, b1, &one);
    EXPECT_EQ(b1[2], 0.75);
    const int iu = 0;
    double dc = 2.0;
    cplx ec = 0, bc[2] = {cplx(1, 2), cplx(3, 4)};
    const int two = 2;
    f07jszn_(&iu, &one, &two, &dc, &ec, bc, &one);
    EXPECT_EQ(bc[1], cplx(1.5, 2));
}

// ---- errors ----------------------------------------------------------------
TEST(CholStorageErrors, BadArgumentTables) {
    qv::testing::reporter_silent();
    double r[16];
    cplx c[16];
    auto reset = [&] {
        for (int k = 0; k < 16; ++k) r[k] = 5.0, c[k] = cplx(5, 0);
    };
    auto untouched = [&] {
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(r[k], 5.0);
            EXPECT_EQ(c[k], cplx(5, 0));
        }
    };
    int info = 0;
    // Packed: {UPLO, N, NRHS, LDB} against the factorisation's and the driver's INFO.
    struct P { const char* u; int n, nrhs, ldb, finfo, dinfo; };
    for (const P& p : {P{"X", 1, 1, 1, -1, -1}, P{"U", -1, 1, 1, -2, -2}, P{"L", 2, -1, 2, 0, -3},
                       P{"u", 3, 1, 2, 0, -6}, P{"l", 0, 0, 0, 0, -6}}) {
        reset();
        if (p.finfo) {
            f07gdf_(p.u, &p.n, r, &info, 1);
            EXPECT_EQ(info, p.finfo);
            f07grf_(p.u, &p.n, c, &info, 1);
            EXPECT_EQ(info, p.finfo);
        }
        f07gaf_(p.u, &p.n, &p.nrhs, r, r + 8, &p.ldb, &info, 1);
        EXPECT_EQ(info, p.dinfo);
        f07gnf_(p.u, &p.n, &p.nrhs, c, c + 8, &p.ldb, &info, 1);
        EXPECT_EQ(info, p.dinfo);
        untouched();
    }
    // Band: {UPLO, N, KD, NRHS, LDAB, LDB} against factorisation (and kernel) and driver.
    struct B { const char* u; int n, kd, nrhs, ldab, ldb, finfo, dinfo; };
    for (const B& b : {B{"z", 1, 0, 1, 1, 1, -1, -1}, B{"U", -1, 0, 1, 1, 1, -2, -2}, B{"U", 1, -1, 1, 1, 1, -3, -3},
                       B{"L", 1, 0, -1, 1, 1, 0, -4}, B{"L", 4, 2, 1, 2, 4, -5, -6}, B{"U", 4, 1, 1, 2, 3, 0, -8}}) {
        reset();
        if (b.finfo) {
            f07hdf_(b.u, &b.n, &b.kd, r, &b.ldab, &info, 1);
            EXPECT_EQ(info, b.finfo);
            f07hrf_(b.u, &b.n, &b.kd, c, &b.ldab, &info, 1);
            EXPECT_EQ(info, b.finfo);
            f07hdzn_(b.u, &b.n, &b.kd, r, &b.ldab, &info, 1);
            EXPECT_EQ(info, b.finfo);
            f07hrzn_(b.u, &b.n, &b.kd, c, &b.ldab, &info, 1);
            EXPECT_EQ(info, b.finfo);
        }
        f07haf_(b.u, &b.n, &b.kd, &b.nrhs, r, &b.ldab, r + 8, &b.ldb, &info, 1);
        EXPECT_EQ(info, b.dinfo);
        f07hnf_(b.u, &b.n, &b.kd, &b.nrhs, c, &b.ldab, c + 8, &b.ldb, &info, 1);
        EXPECT_EQ(info, b.dinfo);
        untouched();
    }
    // Tridiagonal: {N, NRHS, LDB} against factorisation, real solve, complex
    // solve (one more: UPLO first) and drivers.
    struct T3 { int n, nrhs, ldb, finfo, sinfo; };
    for (const T3& t : {T3{-1, 1, 1, -1, -1}, T3{2, -1, 2, 0, -2}, T3{3, 1, 2, 0, -6}, T3{0, 0, 0, 0, -6}}) {
        reset();
        double d[4] = {5, 5, 5, 5};
        if (t.finfo) {
            f07jdf_(&t.n, d, r, &info);
            EXPECT_EQ(info, t.finfo);
            f07jrf_(&t.n, d, c, &info);
            EXPECT_EQ(info, t.finfo);
        }
        f07jef_(&t.n, &t.nrhs, d, r, r + 8, &t.ldb, &info);
        EXPECT_EQ(info, t.sinfo);
        f07jsf_("L", &t.n, &t.nrhs, d, c, c + 8, &t.ldb, &info, 1);
        EXPECT_EQ(info, t.sinfo - 1);
        f07jaf_(&t.n, &t.nrhs, d, r, r + 8, &t.ldb, &info);
        EXPECT_EQ(info, t.sinfo);
        f07jnf_(&t.n, &t.nrhs, d, c, c + 8, &t.ldb, &info);
        EXPECT_EQ(info, t.sinfo);
        untouched();
        EXPECT_EQ(d[0], 5.0);
    }
    const int one = 1;
    f07jsf_("x", &one, &one, r, c, c, &one, &info, 1);
    EXPECT_EQ(info, -1);
    // The thin solves pass a bad argument to the vendor and return its INFO.
    const int minus = -1;
    f07gef_("U", &minus, &one, r, r, &one, &info, 1);
    EXPECT_EQ(info, -2);
    f07hsf_("U", &one, &minus, &one, c, &one, c, &one, &info, 1);
    EXPECT_EQ(info, -3);
    // Quick returns.
    const int zero = 0;
    f07jaf_(&zero, &one, r, r, r, &one, &info);
    EXPECT_EQ(info, 0);
}

}  // namespace
