// Tridiagonal LU, solves, simple drivers, condition estimates, multiply
// kernels and the library's own refinement: the real routines against the
// vendor's bit for bit (same operations in the same order), the complex ones
// within a few ulps, and the edge cases of zero pivots, NaNs and ties.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_band.h"
#include "qorvex/f07_lu.h"
#include "qv/vendor_band.hpp"

namespace {

using cplx = std::complex<double>;
using qv::testing::Mat;
using qv::testing::Rng;

template <class T> bool same_bits(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, double>) return std::memcmp(&a, &b, sizeof a) == 0;
    else return same_bits(a.real(), b.real()) && same_bits(a.imag(), b.imag());
}
template <class T> double mag(const T& x) { return std::abs(x); }

// A tridiagonal matrix; `swaps` scales the subdiagonal so that most steps
// interchange rows.
template <class T> struct Tri {
    int n;
    std::vector<T> dl, d, du;
    Tri(int n_, std::uint64_t seed, double swaps = 1.0) : n(n_), dl(n > 1 ? n - 1 : 1), d(n > 0 ? n : 1), du(n > 1 ? n - 1 : 1) {
        Rng g(seed);
        for (int i = 0; i + 1 < n; ++i) dl[i] = g.value<T>() * swaps;
        for (int i = 0; i < n; ++i) d[i] = g.value<T>() + T(swaps > 1 ? 0.0 : 3.0);
        for (int i = 0; i + 1 < n; ++i) du[i] = g.value<T>();
    }
    Mat<T> dense() const {
        Mat<T> a(n, n);
        for (int i = 0; i < n; ++i) a(i, i) = d[i];
        for (int i = 0; i + 1 < n; ++i) {
            a(i + 1, i) = dl[i];
            a(i, i + 1) = du[i];
        }
        return a;
    }
};

template <class T> struct Factors {
    std::vector<T> dl, d, du, du2;
    std::vector<int> ipiv;
    int info = -99;
};

template <class T> Factors<T> factor(const Tri<T>& a, bool vendor) {
    Factors<T> f{a.dl, a.d, a.du, std::vector<T>(a.n > 2 ? a.n - 2 : 1, T(7)), std::vector<int>(a.n > 0 ? a.n : 1, -5)};
    if constexpr (std::is_same_v<T, double>)
        vendor ? qv::vendor::dgttrf(&a.n, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), &f.info)
               : f07cdf_(&a.n, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), &f.info);
    else
        vendor ? qv::vendor::zgttrf(&a.n, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), &f.info)
               : f07crf_(&a.n, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), &f.info);
    return f;
}

template <class T> void solve(const Factors<T>& f, int n, const char* t, Mat<T>& b, bool vendor, int* info) {
    const int nrhs = b.n;
    if constexpr (std::is_same_v<T, double>)
        vendor ? qv::vendor::dgttrs(t, &n, &nrhs, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(),
                                    b.data(), &b.ld, info, 1)
               : f07cef_(t, &n, &nrhs, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), b.data(),
                         &b.ld, info, 1);
    else
        vendor ? qv::vendor::zgttrs(t, &n, &nrhs, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(),
                                    b.data(), &b.ld, info, 1)
               : f07csf_(t, &n, &nrhs, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), b.data(),
                         &b.ld, info, 1);
}

template <class T> int drive(Tri<T>& a, Mat<T>& b, bool vendor) {
    int info = -99;
    const int nrhs = b.n;
    if constexpr (std::is_same_v<T, double>)
        vendor ? qv::vendor::dgtsv(&a.n, &nrhs, a.dl.data(), a.d.data(), a.du.data(), b.data(), &b.ld, &info)
               : f07caf_(&a.n, &nrhs, a.dl.data(), a.d.data(), a.du.data(), b.data(), &b.ld, &info);
    else
        vendor ? qv::vendor::zgtsv(&a.n, &nrhs, a.dl.data(), a.d.data(), a.du.data(), b.data(), &b.ld, &info)
               : f07cnf_(&a.n, &nrhs, a.dl.data(), a.d.data(), a.du.data(), b.data(), &b.ld, &info);
    return info;
}

// Real: identical bits; complex: a few ulps of the larger magnitude.
template <class T> void expect_close(const std::vector<T>& a, const std::vector<T>& b, std::size_t len) {
    for (std::size_t k = 0; k < len; ++k) {
        if constexpr (std::is_same_v<T, double>) EXPECT_TRUE(same_bits(a[k], b[k])) << k << ": " << a[k] << " " << b[k];
        else EXPECT_LE(std::abs(a[k] - b[k]), 8e-16 * std::max(std::abs(a[k]), std::abs(b[k]))) << k;
    }
}

template <class T> class Tridiag : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(Tridiag, Types);

struct Shape {
    int n;
    double swaps;
    std::uint64_t seed;
};
constexpr Shape kShapes[] = {{1, 1, 1}, {2, 1, 2}, {2, 50, 3}, {3, 50, 4}, {17, 1, 5}, {40, 50, 6}, {301, 4, 7}};

TYPED_TEST(Tridiag, FactorisationMatchesTheVendor) {
    using T = TypeParam;
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(::testing::Message() << "n " << s.n << " swaps " << s.swaps);
        Tri<T> a(s.n, s.seed, s.swaps);
        const auto ours = factor(a, false), theirs = factor(a, true);
        EXPECT_EQ(ours.info, theirs.info);
        EXPECT_EQ(ours.ipiv, theirs.ipiv);
        expect_close(ours.dl, theirs.dl, s.n - 1);
        expect_close(ours.d, theirs.d, s.n);
        expect_close(ours.du, theirs.du, s.n - 1);
        expect_close(ours.du2, theirs.du2, s.n > 2 ? s.n - 2 : 0);
    }
}

TYPED_TEST(Tridiag, SolveMatchesTheVendorForEveryTransposeAndBlocking) {
    using T = TypeParam;
    for (const Shape& s : kShapes)
        for (const char* t : {"N", "T", "C", "n", "t", "c"})
            for (int nrhs : {1, 3, 33}) {
                SCOPED_TRACE(::testing::Message() << "n " << s.n << " " << t << " nrhs " << nrhs);
                Tri<T> a(s.n, s.seed, s.swaps);
                const auto f = factor(a, false);
                Mat<T> b0 = qv::testing::random_matrix<T>(s.n, nrhs, s.seed + 100);
                Mat<T> b1 = b0, b2 = b0;
                int i1 = -9, i2 = -9;
                solve(f, s.n, t, b1, false, &i1);
                solve(f, s.n, t, b2, true, &i2);
                EXPECT_EQ(i1, 0);
                EXPECT_EQ(i2, 0);
                expect_close(b1.v, b2.v, b1.v.size());
            }
}

TYPED_TEST(Tridiag, TheBlockWidthDoesNotChangeTheResult) {
    using T = TypeParam;
    const char* name = std::is_same_v<T, double> ? "F07CEFN" : "F07CSFN";
    Tri<T> a(50, 11, 3);
    const auto f = factor(a, false);
    const Mat<T> b0 = qv::testing::random_matrix<T>(50, 37, 12);
    Mat<T> ref = b0;
    int info = 0;
    solve(f, 50, "T", ref, false, &info);
    const int ispec = 1, set = 1, read = 0;
    int saved = 0;
    f07zazn_(&ispec, name, &saved, &read, 7);
    for (int nb : {0, 1, 5, 64}) {
        SCOPED_TRACE(nb);
        f07zazn_(&ispec, name, &nb, &set, 7);
        Mat<T> b = b0;
        solve(f, 50, "T", b, false, &info);
        for (std::size_t k = 0; k < b.v.size(); ++k) EXPECT_TRUE(same_bits(b.v[k], ref.v[k]));
    }
    f07zazn_(&ispec, name, &saved, &set, 7);
    // The kernel's one-column path gives the columns' bits too.
    const int itrans = 0, n = 50, one = 1;
    Mat<T> all = b0;
    if constexpr (std::is_same_v<T, double>) {
        f07cezn_(&itrans, &n, &all.n, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), all.data(), &all.ld);
        for (int j = 0; j < b0.n; ++j) {
            Mat<T> c = b0;
            f07cezn_(&itrans, &n, &one, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), c.col(j), &c.ld);
            for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(c(i, j), all(i, j)));
        }
    } else {
        f07cszn_(&itrans, &n, &all.n, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), all.data(), &all.ld);
        for (int j = 0; j < b0.n; ++j) {
            Mat<T> c = b0;
            f07cszn_(&itrans, &n, &one, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), c.col(j), &c.ld);
            for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(c(i, j), all(i, j)));
        }
    }
}

TEST(TridiagComplex, ConjugateTransposeSolvesWithTheConjugatedMatrix) {
    Tri<cplx> a(30, 21, 5);
    const auto f = factor(a, false);
    const auto x = qv::testing::random_matrix<cplx>(30, 2, 22);
    const auto b = qv::testing::multiply('C', a.dense(), 'N', x);
    Mat<cplx> got = b;
    int info = -1;
    solve(f, 30, "C", got, false, &info);
    EXPECT_EQ(info, 0);
    EXPECT_LT(qv::testing::solve_ratio('C', a.dense(), got, b), 30.0);
}

TYPED_TEST(Tridiag, SimpleDriverMatchesTheVendor) {
    using T = TypeParam;
    for (const Shape& s : kShapes)
        for (int nrhs : {0, 1, 2, 5}) {
            SCOPED_TRACE(::testing::Message() << "n " << s.n << " nrhs " << nrhs);
            Tri<T> a1(s.n, s.seed, s.swaps), a2 = a1;
            // A buffer even for no columns: the vendor's driver reads B's address.
            Mat<T> b1 = qv::testing::random_matrix<T>(s.n, nrhs > 0 ? nrhs : 1, s.seed + 7);
            b1.n = nrhs;
            Mat<T> b2 = b1;
            const int i1 = drive(a1, b1, false), i2 = drive(a2, b2, true);
            EXPECT_EQ(i1, i2);
            expect_close(a1.dl, a2.dl, a1.dl.size());
            expect_close(a1.d, a2.d, a1.d.size());
            expect_close(a1.du, a2.du, a1.du.size());
            // With no right-hand sides the vendor's back substitution still
            // runs once on B's first column; ours leaves B alone.
            if (nrhs > 0) expect_close(b1.v, b2.v, b1.v.size());
            else EXPECT_EQ(b1.v, qv::testing::random_matrix<T>(s.n, 1, s.seed + 7).v);
        }
}

TYPED_TEST(Tridiag, ZeroPivotsTiesAndSmallOrders) {
    using T = TypeParam;
    // A zero pivot in the middle: the factorisation completes and reports the
    // first zero; the driver stops at that step, agreeing with the vendor.
    Tri<T> a(6, 31);
    a.dl[1] = T(0);
    a.d[2] = T(-0.0);
    a.dl[2] = T(0);
    auto f = factor(a, false);
    EXPECT_EQ(f.info, 3);
    EXPECT_EQ(f.ipiv[2], 3);
    EXPECT_EQ(f.ipiv[5], 6);
    Tri<T> a1 = a, a2 = a;
    Mat<T> b1(6, 1), b2(6, 1);
    EXPECT_EQ(drive(a1, b1, false), drive(a2, b2, true));
    // A tie keeps row i.
    Tri<T> tie(3, 32);
    tie.d[0] = T(-2);
    tie.dl[0] = T(2);
    EXPECT_EQ(factor(tie, false).ipiv[0], 1);
    // N = 1 and N = 2: DU2 is not written.
    Tri<T> one(1, 33);
    one.d[0] = T(0);
    f = factor(one, false);
    EXPECT_EQ(f.info, 1);
    EXPECT_EQ(f.ipiv[0], 1);
    Tri<T> two(2, 34, 50);
    f = factor(two, false);
    EXPECT_TRUE(same_bits(f.du2[0], T(7)));
    // N = 0 writes nothing.
    Tri<T> none(0, 35);
    f = factor(none, false);
    EXPECT_EQ(f.info, 0);
    EXPECT_EQ(f.ipiv[0], -5);
}

TEST(TridiagNaN, ANaNSelectsTheInterchange) {
    Tri<double> a(4, 41);
    a.d[1] = std::numeric_limits<double>::quiet_NaN();
    const auto ours = factor(a, false), theirs = factor(a, true);
    EXPECT_EQ(ours.ipiv[1], 3);
    EXPECT_EQ(ours.ipiv, theirs.ipiv);
    Tri<cplx> c(4, 42);
    c.dl[1] = cplx(std::numeric_limits<double>::quiet_NaN(), 0);
    EXPECT_EQ(factor(c, false).ipiv[1], 3);
}

TEST(TridiagComplexDriver, AZeroSubdiagonalSkipsTheStepEvenWithANaNDiagonal) {
    Tri<cplx> a(4, 43);
    a.dl[1] = cplx(0, -0.0);
    a.d[1] = cplx(std::numeric_limits<double>::quiet_NaN(), 1);
    const cplx du1 = a.du[1];
    Mat<cplx> b(4, 1);
    drive(a, b, false);
    EXPECT_TRUE(same_bits(a.du[1], du1));  // no interchange at step 2
    Tri<cplx> z(3, 44);
    z.dl[0] = cplx(0, 0);
    z.d[0] = cplx(-0.0, 0);
    Mat<cplx> b2(3, 1);
    EXPECT_EQ(drive(z, b2, false), 1);
}

TEST(TridiagDriver, NoRightHandSidesStillEliminatesAndKeepsTheLastSubdiagonal) {
    Tri<double> a(5, 45, 50), v = a;
    Mat<double> b(5, 1), bv(5, 1);
    b.n = bv.n = 0;
    const double last = a.dl[3];
    EXPECT_EQ(drive(a, b, false), drive(v, bv, true));
    EXPECT_EQ(a.d, v.d);
    EXPECT_EQ(a.du, v.du);
    EXPECT_EQ(a.dl, v.dl);
    EXPECT_TRUE(same_bits(a.dl[3], last));
}

TEST(TridiagErrors, BadArgumentsReportTheirPosition) {
    qv::testing::reporter_silent();
    double dl[2] = {1, 1}, d[3] = {4, 4, 4}, du[2] = {1, 1}, du2[1] = {0}, b[6] = {};
    int ipiv[3] = {1, 2, 3};
    cplx zdl[2], zd[3], zdu[2], zdu2[1], zb[6];
    struct Row {
        const char* trans;
        int n, nrhs, ldb, factor, solve, driver;
    };
    const Row rows[] = {{"X", 3, 1, 3, 0, -1, 0},  {"N", -1, 1, 3, -1, -2, -1}, {"N", 3, -1, 3, 0, -3, -2},
                        {"N", 3, 1, 2, 0, -10, -7}, {"T", 0, 1, 0, 0, -10, -7}, {"C", 0, 1, 1, 0, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.solve);
        int info = 5;
        f07cdf_(&r.n, dl, d, du, du2, ipiv, &info);
        EXPECT_EQ(info, r.n < 0 ? -1 : (r.n == 0 ? 0 : info));
        f07crf_(&r.n, zdl, zd, zdu, zdu2, ipiv, &info);
        if (r.n < 0) {
            EXPECT_EQ(info, -1);
        }
        info = 5;
        f07cef_(r.trans, &r.n, &r.nrhs, dl, d, du, du2, ipiv, b, &r.ldb, &info, 1);
        EXPECT_EQ(info, r.solve);
        info = 5;
        f07csf_(r.trans, &r.n, &r.nrhs, zdl, zd, zdu, zdu2, ipiv, zb, &r.ldb, &info, 1);
        EXPECT_EQ(info, r.solve);
        if (r.trans[0] == 'X') continue;
        info = 5;
        double dl2[2] = {1, 1}, d2[3] = {4, 4, 4}, du3[2] = {1, 1};
        f07caf_(&r.n, &r.nrhs, dl2, d2, du3, b, &r.ldb, &info);
        EXPECT_EQ(info, r.driver);
        info = 5;
        cplx zdl2[2] = {1, 1}, zd2[3] = {4, 4, 4}, zdu3[2] = {1, 1};
        f07cnf_(&r.n, &r.nrhs, zdl2, zd2, zdu3, zb, &r.ldb, &info);
        EXPECT_EQ(info, r.driver);
    }
}

// ---- condition estimate ---------------------------------------------------
template <class T> double rcond_of(const Factors<T>& f, int n, const char* norm, double anorm, bool vendor, int* info) {
    std::vector<T> work(2 * n + 2);
    std::vector<int> iwork(n + 1);
    double rcond = -7;
    if constexpr (std::is_same_v<T, double>)
        vendor ? qv::vendor::dgtcon(norm, &n, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), &anorm,
                                    &rcond, work.data(), iwork.data(), info, 1)
               : f07cgf_(norm, &n, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), &anorm, &rcond,
                         work.data(), iwork.data(), info, 1);
    else
        vendor ? qv::vendor::zgtcon(norm, &n, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), &anorm,
                                    &rcond, work.data(), info, 1)
               : f07cuf_(norm, &n, f.dl.data(), f.d.data(), f.du.data(), f.du2.data(), f.ipiv.data(), &anorm, &rcond,
                         work.data(), info, 1);
    return rcond;
}

TYPED_TEST(Tridiag, ConditionEstimateAgreesWithTheVendor) {
    using T = TypeParam;
    for (const Shape& s : kShapes)
        for (const char* norm : {"1", "O", "o", "I", "i"}) {
            SCOPED_TRACE(::testing::Message() << "n " << s.n << " " << norm);
            Tri<T> a(s.n, s.seed, s.swaps);
            const auto f = factor(a, false);
            const auto m = a.dense();
            const double anorm = (norm[0] == 'I' || norm[0] == 'i') ? qv::testing::norm_inf(m) : qv::testing::norm1(m);
            int i1 = -1, i2 = -1;
            const double ours = rcond_of(f, s.n, norm, anorm, false, &i1), theirs = rcond_of(f, s.n, norm, anorm, true, &i2);
            EXPECT_EQ(i1, 0);
            EXPECT_NEAR(ours, theirs, 1e-12 * theirs);
        }
}

TYPED_TEST(Tridiag, ConditionEstimateEdgeCases) {
    using T = TypeParam;
    int info = -1;
    Factors<T> none{{T(0)}, {T(0)}, {T(0)}, {T(0)}, {1}};
    EXPECT_EQ(rcond_of(none, 0, "1", 0.0, false, &info), 1.0);
    Tri<T> a(5, 51);
    auto f = factor(a, false);
    EXPECT_EQ(rcond_of(f, 5, "1", -0.0, false, &info), 0.0);
    EXPECT_TRUE(std::isnan(rcond_of(f, 5, "I", std::numeric_limits<double>::quiet_NaN(), false, &info)));
    f.d[3] = T(0);
    EXPECT_EQ(rcond_of(f, 5, "1", 2.0, false, &info), 0.0);
    EXPECT_EQ(info, 0);
    Factors<T> one{{T(0)}, {T(-4)}, {T(0)}, {T(0)}, {1}};
    EXPECT_NEAR(rcond_of(one, 1, "1", 4.0, false, &info), 1.0, 1e-16);
    qv::testing::reporter_silent();
    for (const char* bad : {"M", "F", "E"}) {
        rcond_of(f, 5, bad, 1.0, false, &info);
        EXPECT_EQ(info, -1);
    }
    rcond_of(f, -1, "1", 1.0, false, &info);
    EXPECT_EQ(info, -2);
    rcond_of(f, 5, "1", -1.0, false, &info);
    EXPECT_EQ(info, -8);
}

// ---- multiply kernels ---------------------------------------------------------
template <class T>
void multiply(const char* t, const Tri<T>& a, double alpha, const Mat<T>& x, double beta, Mat<T>& b) {
    if constexpr (std::is_same_v<T, double>)
        f07chzn_(t, &a.n, &x.n, &alpha, a.dl.data(), a.d.data(), a.du.data(), x.data(), &x.ld, &beta, b.data(), &b.ld, 1);
    else
        f07cvzn_(t, &a.n, &x.n, &alpha, a.dl.data(), a.d.data(), a.du.data(), x.data(), &x.ld, &beta, b.data(), &b.ld, 1);
}

TYPED_TEST(Tridiag, MultiplyKernelAlphaBetaAndLetters) {
    using T = TypeParam;
    for (int n : {1, 2, 9}) {
        SCOPED_TRACE(n);
        Tri<T> a(n, 60 + n);
        const auto x = qv::testing::random_matrix<T>(n, 3, 61), b0 = qv::testing::random_matrix<T>(n, 3, 62);
        Mat<T> b = b0;
        multiply("N", a, 0.5, x, 0.0, b);
        for (const T& v : b.v) EXPECT_EQ(v, T(0));
        for (const char* t : {"N", "T", "C"}) {
            const char op = std::is_same_v<T, double> && t[0] == 'C' ? 'T' : t[0];
            const auto ax = qv::testing::multiply(op, a.dense(), 'N', x);
            b = b0;
            multiply(t, a, 1.0, x, -1.0, b);  // op(A)·X − B
            for (std::size_t k = 0; k < b.v.size(); ++k) EXPECT_NEAR(mag(b.v[k] - (ax.v[k] - b0.v[k])), 0.0, 1e-14);
            b = b0;
            multiply(t, a, -1.0, x, 7.0, b);  // B − op(A)·X
            for (std::size_t k = 0; k < b.v.size(); ++k) EXPECT_NEAR(mag(b.v[k] - (b0.v[k] - ax.v[k])), 0.0, 1e-14);
        }
    }
    if constexpr (!std::is_same_v<T, double>) {
        Tri<T> a(4, 63);
        const auto x = qv::testing::random_matrix<T>(4, 1, 64);
        Mat<T> b(4, 1);
        multiply("X", a, 1.0, x, 0.0, b);
        for (const T& v : b.v) EXPECT_EQ(v, T(0));
    }
}

// ---- the library's own refinement beside the vendor's -------------------------
template <class T> struct RefineOut {
    Mat<T> x;
    std::vector<double> ferr, berr;
    int info = -9;
};

template <class T>
RefineOut<T> refine(bool own, const char* t, const Tri<T>& a, const Factors<T>& f, const Mat<T>& b, const Mat<T>& x0) {
    RefineOut<T> o{x0, std::vector<double>(b.n + 1, -1), std::vector<double>(b.n + 1, -1)};
    const int n = a.n, nrhs = b.n;
    std::vector<T> work(3 * n + 1);
    std::vector<int> iwork(n + 1);
    std::vector<double> rwork(n + 1);
    if constexpr (std::is_same_v<T, double>)
        (own ? f07chyn_ : f07chf_)(t, &n, &nrhs, a.dl.data(), a.d.data(), a.du.data(), f.dl.data(), f.d.data(),
                                   f.du.data(), f.du2.data(), f.ipiv.data(), b.data(), &b.ld, o.x.data(), &o.x.ld,
                                   o.ferr.data(), o.berr.data(), work.data(), iwork.data(), &o.info, 1);
    else
        (own ? f07cvyn_ : f07cvf_)(t, &n, &nrhs, a.dl.data(), a.d.data(), a.du.data(), f.dl.data(), f.d.data(),
                                   f.du.data(), f.du2.data(), f.ipiv.data(), b.data(), &b.ld, o.x.data(), &o.x.ld,
                                   o.ferr.data(), o.berr.data(), work.data(), rwork.data(), &o.info, 1);
    return o;
}

TYPED_TEST(Tridiag, OwnRefinementAgreesWithTheVendorEngine) {
    using T = TypeParam;
    for (const char* t : {"N", "T", "C"}) {
        SCOPED_TRACE(t);
        Tri<T> a(60, 71, 3);
        const auto f = factor(a, false);
        const auto xt = qv::testing::random_matrix<T>(60, 3, 72);
        const char op = std::is_same_v<T, double> && t[0] == 'C' ? 'T' : t[0];
        const auto b = qv::testing::multiply(op, a.dense(), 'N', xt);
        Mat<T> x0 = b;
        int info = 0;
        solve(f, 60, t, x0, false, &info);
        for (T& v : x0.v) v = v * (1.0 + 1e-9);  // an error to correct
        const auto own = refine(true, t, a, f, b, x0), thin = refine(false, t, a, f, b, x0);
        EXPECT_EQ(own.info, 0);
        for (int j = 0; j < 3; ++j) {
            EXPECT_LT(own.berr[j], 4e-16);
            EXPECT_NEAR(own.berr[j], thin.berr[j], 2e-16);
            EXPECT_GT(own.ferr[j], 0.0);
            EXPECT_LT(own.ferr[j], 4 * thin.ferr[j]);
            EXPECT_GT(own.ferr[j], thin.ferr[j] / 4);
            double err = 0, xm = 0;
            for (int i = 0; i < 60; ++i) {
                err = std::max(err, mag(own.x(i, j) - xt(i, j)));
                xm = std::max(xm, mag(xt(i, j)));
            }
            EXPECT_LE(err / xm, own.ferr[j]);
        }
    }
}

TYPED_TEST(Tridiag, OwnRefinementEdgeCases) {
    using T = TypeParam;
    Tri<T> a(3, 81);
    const auto f = factor(a, false);
    // N = 0: zero bounds in every position.
    Tri<T> none(0, 82);
    Mat<T> b0(0, 2), x0(0, 2);
    auto o = refine(true, "N", none, f, b0, x0);
    EXPECT_EQ(o.info, 0);
    EXPECT_EQ(o.ferr[0], 0.0);
    EXPECT_EQ(o.berr[1], 0.0);
    // NRHS = 0: nothing written.
    Mat<T> b1(3, 0), x1(3, 0);
    o = refine(true, "N", a, f, b1, x1);
    EXPECT_EQ(o.ferr[0], -1.0);
    // B = X = 0: every guarded ratio is 1.
    Mat<T> bz(3, 1), xz(3, 1);
    o = refine(true, "T", a, f, bz, xz);
    EXPECT_EQ(o.berr[0], 1.0);
    for (const T& v : o.x.v) EXPECT_EQ(v, T(0));
    qv::testing::reporter_silent();
    struct Row {
        const char* t;
        int nrhs, ldb, ldx, info;
    };
    const Row rows[] = {{"X", 1, 3, 3, -1}, {"N", -1, 3, 3, -3}, {"N", 1, 2, 3, -13}, {"N", 1, 3, 2, -15}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.info);
        Mat<T> b(3, 1, r.ldb), x(3, 1, r.ldx);
        b.n = x.n = r.nrhs;
        o = refine(true, r.t, a, f, b, x);
        EXPECT_EQ(o.info, r.info);
    }
}

TYPED_TEST(Tridiag, OwnRefinementStopsAfterFiveCorrections) {
    // Factors of 1.5·A: each correction removes two thirds of the error and
    // the count ends the loop after five, leaving X = (1 − 3⁻⁵)·x.
    using T = TypeParam;
    Tri<T> a(20, 91), a15 = a;
    for (auto* v : {&a15.dl, &a15.d, &a15.du})
        for (T& e : *v) e = e * 1.5;
    const auto f = factor(a15, false);
    const auto xt = qv::testing::random_matrix<T>(20, 1, 92);
    const auto b = qv::testing::multiply('N', a.dense(), 'N', xt);
    const auto own = refine(true, "N", a, f, b, Mat<T>(20, 1)), thin = refine(false, "N", a, f, b, Mat<T>(20, 1));
    const double kept = 1.0 - std::pow(3.0, -5);
    for (int i = 0; i < 20; ++i) {
        EXPECT_LE(mag(own.x(i, 0) - xt(i, 0) * kept), 1e-12 * mag(xt(i, 0)));
        EXPECT_LE(mag(own.x(i, 0) - thin.x(i, 0)), 1e-14 * mag(xt(i, 0)));
    }
}

}  // namespace

