// Least squares: the four cases of the full-rank solver against the vendor
// and the normal equations, safe scaling, singular factors; the rank-revealing
// solver's rank and minimum-norm solution against the vendor, the condition
// estimator's branches, the workspace rules and the argument checks.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f08_ls.h"
#include "qv/vendor_qr.hpp"

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;
template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;
template <class T> constexpr char kAdj = is_cplx<T> ? 'C' : 'T';

template <class T> int gels(char tr, int m, int n, int nrhs, T* a, int lda, T* b, int ldb, T* w, int lwork) {
    int info = -99;
    if constexpr (is_cplx<T>) f08anfn_(&tr, &m, &n, &nrhs, a, &lda, b, &ldb, w, &lwork, &info, 1);
    else f08aafn_(&tr, &m, &n, &nrhs, a, &lda, b, &ldb, w, &lwork, &info, 1);
    return info;
}
template <class T> int vendor_gels(char tr, int m, int n, int nrhs, T* a, int lda, T* b, int ldb) {
    int info = 0, lwork = -1;
    T q;
    if constexpr (is_cplx<T>) qv::vendor::zgels(&tr, &m, &n, &nrhs, a, &lda, b, &ldb, &q, &lwork, &info, 1);
    else qv::vendor::dgels(&tr, &m, &n, &nrhs, a, &lda, b, &ldb, &q, &lwork, &info, 1);
    lwork = static_cast<int>(std::real(q));
    std::vector<T> w(lwork);
    if constexpr (is_cplx<T>) qv::vendor::zgels(&tr, &m, &n, &nrhs, a, &lda, b, &ldb, w.data(), &lwork, &info, 1);
    else qv::vendor::dgels(&tr, &m, &n, &nrhs, a, &lda, b, &ldb, w.data(), &lwork, &info, 1);
    return info;
}
template <class T>
int gelsy(int m, int n, int nrhs, T* a, int lda, T* b, int ldb, int* jpvt, double rcond, int* rank, T* w, int lwork) {
    int info = -99;
    std::vector<double> rw(2 * std::max(1, n));
    if constexpr (is_cplx<T>) f08bnfn_(&m, &n, &nrhs, a, &lda, b, &ldb, jpvt, &rcond, rank, w, &lwork, rw.data(), &info);
    else f08bafn_(&m, &n, &nrhs, a, &lda, b, &ldb, jpvt, &rcond, rank, w, &lwork, &info);
    return info;
}
template <class T>
int vendor_gelsy(int m, int n, int nrhs, T* a, int lda, T* b, int ldb, int* jpvt, double rcond, int* rank) {
    int info = 0, lwork = -1;
    T q;
    std::vector<double> rw(2 * std::max(1, n));
    if constexpr (is_cplx<T>)
        qv::vendor::zgelsy(&m, &n, &nrhs, a, &lda, b, &ldb, jpvt, &rcond, rank, &q, &lwork, rw.data(), &info);
    else qv::vendor::dgelsy(&m, &n, &nrhs, a, &lda, b, &ldb, jpvt, &rcond, rank, &q, &lwork, &info);
    lwork = static_cast<int>(std::real(q));
    std::vector<T> w(lwork);
    if constexpr (is_cplx<T>)
        qv::vendor::zgelsy(&m, &n, &nrhs, a, &lda, b, &ldb, jpvt, &rcond, rank, w.data(), &lwork, rw.data(), &info);
    else qv::vendor::dgelsy(&m, &n, &nrhs, a, &lda, b, &ldb, jpvt, &rcond, rank, w.data(), &lwork, &info);
    return info;
}
template <class T> int query_gels(char tr, int m, int n, int nrhs) {
    T q;
    std::vector<T> a(1), b(1);
    gels<T>(tr, m, n, nrhs, a.data(), std::max(1, m), b.data(), std::max({1, m, n}), &q, -1);
    return static_cast<int>(std::real(q));
}

// Largest |x − y| over rows 0..rows-1, relative to the largest |y|.
template <class T> double rel_diff(const Mat<T>& x, const Mat<T>& y, int rows) {
    double d = 0, s = 0;
    for (int j = 0; j < x.n; ++j)
        for (int i = 0; i < rows; ++i) {
            d = std::max(d, std::abs(x(i, j) - y(i, j)));
            s = std::max(s, std::abs(y(i, j)));
        }
    return d / (s > 0 ? s : 1.0);
}

// op(A) with its m by n shape.
template <class T> Mat<T> op(char tr, const Mat<T>& a) {
    Mat<T> i(tr == 'N' ? a.n : a.m, tr == 'N' ? a.n : a.m);   // the order of op(A)'s columns
    for (int k = 0; k < i.m; ++k) i(k, k) = T(1);
    return tr == 'N' ? qv::testing::multiply('N', a, 'N', i) : qv::testing::multiply(tr, a, 'N', i);
}

template <class T>
class LeastSquares : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(LeastSquares, Types);

// The four cases against the vendor; the least-squares ones by the residual
// ‖op(A)ᴴ(B − op(A) X)‖ / (max(M, N) ‖A‖ ‖B‖ ε), the normal equations.
TYPED_TEST(LeastSquares, FullRankFourCasesAgainstVendor) {
    using T = TypeParam;
    for (const auto& [m, n] : std::vector<std::pair<int, int>>{{12, 7}, {7, 12}, {150, 90}, {90, 150}, {6, 6}})
        for (char tr : {'N', kAdj<T>}) {
            SCOPED_TRACE(std::to_string(m) + "x" + std::to_string(n) + tr);
            const int nrhs = 3, ldb = std::max(m, n) + 2;
            const auto a = qv::testing::conditioned<T>(m, n, 1e2, qv::testing::Spread::Geometric, m + 7 * n);
            const int rows_in = tr == 'N' ? m : n, rows_out = tr == 'N' ? n : m;
            Mat<T> b(std::max(m, n), nrhs, ldb);
            const auto b0r = qv::testing::random_matrix<T>(rows_in, nrhs, 3);
            for (int j = 0; j < nrhs; ++j)
                for (int i = 0; i < rows_in; ++i) b(i, j) = b0r(i, j);
            auto fa = a, va = a;
            auto x = b, vx = b;
            const int lwork = query_gels<T>(tr, m, n, nrhs);
            std::vector<T> w(lwork);
            ASSERT_EQ(gels<T>(tr, m, n, nrhs, fa.data(), fa.ld, x.data(), x.ld, w.data(), lwork), 0);
            ASSERT_EQ(vendor_gels<T>(tr, m, n, nrhs, va.data(), va.ld, vx.data(), vx.ld), 0);
            EXPECT_LT(rel_diff(x, vx, std::max(m, n)), 1e5 * kEps);
            EXPECT_EQ(std::real(w[0]), double(lwork));
            // Residual of the least-squares cases.
            if (rows_in > rows_out) {
                const auto oa = op(tr, a);
                Mat<T> xs(rows_out, nrhs);
                for (int j = 0; j < nrhs; ++j)
                    for (int i = 0; i < rows_out; ++i) xs(i, j) = x(i, j);
                auto r = qv::testing::multiply('N', oa, 'N', xs);
                for (int j = 0; j < nrhs; ++j)
                    for (int i = 0; i < rows_in; ++i) r(i, j) = b0r(i, j) - r(i, j);
                const auto g = qv::testing::multiply(kAdj<T>, oa, 'N', r);
                const double ratio = qv::testing::norm1(g) /
                                     (qv::testing::norm1(oa) * qv::testing::norm1(b0r) * kEps * std::max(m, n));
                EXPECT_LT(ratio, 30.0);
            }
        }
}

// Inputs near the ends of the range give the scaled problem's solution.
TYPED_TEST(LeastSquares, ScaledInputsAndSingularFactor) {
    using T = TypeParam;
    const int m = 9, n = 5, nrhs = 2;
    const auto a = qv::testing::conditioned<T>(m, n, 10.0, qv::testing::Spread::Geometric, 4);
    const auto b = qv::testing::random_matrix<T>(m, nrhs, 6);
    auto fa = a;
    auto x = b;
    std::vector<T> w(500);
    ASSERT_EQ(gels<T>('N', m, n, nrhs, fa.data(), m, x.data(), m, w.data(), 500), 0);
    for (double sa : {1e-300, 1e300})
        for (double sb : {1e-300, 1.0, 1e300}) {
            SCOPED_TRACE(std::to_string(sa) + " " + std::to_string(sb));
            auto as = a;
            auto bs = b;
            for (auto& e : as.v) e *= sa;
            for (auto& e : bs.v) e *= sb;
            ASSERT_EQ(gels<T>('N', m, n, nrhs, as.data(), m, bs.data(), m, w.data(), 500), 0);
            double d = 0, s = 0;
            for (int j = 0; j < nrhs; ++j)
                for (int i = 0; i < n; ++i) {
                    d = std::max(d, std::abs(bs(i, j) / (sb / sa) - x(i, j)));
                    s = std::max(s, std::abs(x(i, j)));
                }
            EXPECT_LT(d / s, 1e3 * kEps);
        }
    // A zero column: INFO = its position in R, B partly transformed.
    for (char tr : {'N', kAdj<T>}) {
        auto z = a;
        for (int i = 0; i < m; ++i) z(i, 0) = T(0);
        auto bz = b;
        const int info = gels<T>(tr, m, n, nrhs, z.data(), m, bz.data(), m, w.data(), 500);
        EXPECT_EQ(info, 1);
        // The real engine leaves TAU(1) (0 for a zero column), the complex one wsize.
        EXPECT_EQ(std::real(w[0]), is_cplx<T> ? 5.0 + 5 * 32 : 0.0);
    }
}

TYPED_TEST(LeastSquares, GelsWorkspaceAndQuickReturns) {
    using T = TypeParam;
    EXPECT_EQ(query_gels<T>('N', 3, 2, 1), 66);
    // M = 0: rows 1..max(M, N) of B become zero.
    {
        std::vector<T> a(4, T(1)), b(8, T(5)), w(10);
        EXPECT_EQ(gels<T>('N', 0, 3, 2, a.data(), 1, b.data(), 4, w.data(), 10), 0);
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 4; ++i) EXPECT_EQ(b[i + 4 * j], T(i < 3 ? 0 : 5));
    }
    // NRHS = 0: nothing changes, WORK(1) = MN + MN NB.
    {
        std::vector<T> a(6, T(1)), b(3, T(5)), w(10);
        EXPECT_EQ(gels<T>('N', 3, 2, 0, a.data(), 3, b.data(), 3, w.data(), 10), 0);
        EXPECT_EQ(std::real(w[0]), 2.0 + 2 * 32);
        EXPECT_EQ(b, std::vector<T>(3, T(5)));
    }
    // A zero A: the solution is zero.
    {
        std::vector<T> a(6, T(0)), b(6, T(5)), w(100);
        EXPECT_EQ(gels<T>('N', 3, 2, 2, a.data(), 3, b.data(), 3, w.data(), 100), 0);
        EXPECT_EQ(b, std::vector<T>(6, T(0)));
    }
}

struct BadGels {
    char tr;
    int m, n, nrhs, lda, ldb, lwork, info;
};

TYPED_TEST(LeastSquares, BadArgumentsInCheckOrder) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    const char wrong = is_cplx<T> ? 'T' : 'C';
    for (const BadGels& c :
         {BadGels{wrong, 3, 2, 1, 3, 3, 9, -1}, BadGels{'N', -1, 2, 1, 3, 3, 9, -2}, BadGels{'N', 3, -1, 1, 3, 3, 9, -3},
          BadGels{'N', 3, 2, -1, 3, 3, 9, -4}, BadGels{'N', 3, 2, 1, 2, 3, 9, -6}, BadGels{'N', 2, 3, 1, 2, 2, 9, -8},
          BadGels{'N', 3, 2, 1, 3, 3, 3, -10}}) {
        SCOPED_TRACE(c.info);
        std::vector<T> a(9, T(7)), b(9, T(7)), w(9, T(0));
        EXPECT_EQ(gels<T>(c.tr, c.m, c.n, c.nrhs, a.data(), c.lda, b.data(), c.ldb, w.data(), c.lwork), c.info);
        EXPECT_EQ(b[0], T(7));
        if (c.info == -10) EXPECT_EQ(std::real(w[0]), 66.0);  // written before the report
    }
    struct BadY {
        int m, n, nrhs, lda, ldb, lwork, info;
    };
    // The least LWORK for M = N = 4, NRHS = 1: real MN + 3N + 1 = 17 (the
    // pivoted QR's need), complex MN + max(2MN, N+1, MN+NRHS) = 12.
    const int least = is_cplx<T> ? 12 : 17;
    for (const BadY& c : {BadY{-1, 4, 1, 4, 4, 99, -1}, BadY{4, -1, 1, 4, 4, 99, -2}, BadY{4, 4, -1, 4, 4, 99, -3},
                          BadY{4, 4, 1, 3, 4, 99, -5}, BadY{4, 4, 1, 4, 3, 99, -7}, BadY{4, 4, 1, 4, 4, least - 1, -12},
                          BadY{4, 4, 1, 4, 4, 12, is_cplx<T> ? 0 : -12}}) {
        SCOPED_TRACE(c.info);
        auto a = qv::testing::random_matrix<T>(4, 4, 2);
        std::vector<T> b(16, T(1)), w(99);
        std::vector<int> jp(4, 0);
        int rank = -1;
        EXPECT_EQ(gelsy<T>(c.m, c.n, c.nrhs, a.data(), c.lda, b.data(), c.ldb, jp.data(), 0.0, &rank, w.data(), c.lwork),
                  c.info);
    }
}

// Rank and minimum-norm solution against the vendor on matrices of known
// rank, for RCOND 0, 1e-12 and 1.
TYPED_TEST(LeastSquares, GelsyRankAndSolutionAgainstVendor) {
    using T = TypeParam;
    struct Case {
        int m, n, rank;
    };
    for (const Case& c : {Case{10, 10, 10}, Case{12, 8, 5}, Case{8, 12, 4}, Case{3, 3, 1}, Case{160, 140, 70},
                          Case{140, 160, 140}})
        for (double rcond : {0.0, 1e-12, 1.0}) {
            SCOPED_TRACE(std::to_string(c.m) + "x" + std::to_string(c.n) + " r" + std::to_string(c.rank) + " " +
                         std::to_string(rcond));
            const int k = std::min(c.m, c.n), nrhs = 2, ldb = std::max(c.m, c.n);
            std::vector<double> sv(k, 0.0);
            for (int i = 0; i < c.rank; ++i) sv[i] = std::pow(10.0, -3.0 * i / std::max(1, c.rank - 1));
            const auto a = qv::testing::with_singular_values<T>(c.m, c.n, sv, 31 + c.m);
            Mat<T> b(ldb, nrhs);
            const auto br = qv::testing::random_matrix<T>(c.m, nrhs, 8);
            for (int j = 0; j < nrhs; ++j)
                for (int i = 0; i < c.m; ++i) b(i, j) = br(i, j);
            auto fa = a, va = a;
            auto x = b, vx = b;
            std::vector<int> jp(c.n, 0), vjp(c.n, 0);
            int rank = -1, vrank = -2;
            T q;
            gelsy<T>(c.m, c.n, nrhs, fa.data(), fa.ld, x.data(), x.ld, jp.data(), rcond, &rank, &q, -1);
            std::vector<T> w(static_cast<int>(std::real(q)));
            ASSERT_EQ(gelsy<T>(c.m, c.n, nrhs, fa.data(), fa.ld, x.data(), x.ld, jp.data(), rcond, &rank, w.data(),
                               int(w.size())),
                      0);
            ASSERT_EQ(vendor_gelsy<T>(c.m, c.n, nrhs, va.data(), va.ld, vx.data(), vx.ld, vjp.data(), rcond, &vrank), 0);
            EXPECT_EQ(rank, vrank);
            // The pivots past the rank choose among columns of rounding noise.
            EXPECT_EQ(std::vector<int>(jp.begin(), jp.begin() + c.rank), std::vector<int>(vjp.begin(), vjp.begin() + c.rank));
            if (rcond == 1e-12) EXPECT_EQ(rank, c.rank);
            if (rcond == 1.0 && c.rank > 1) EXPECT_EQ(rank, 1);
            if (rcond != 0.0) EXPECT_LT(rel_diff(x, vx, c.n), 1e6 * kEps);
        }
}

TYPED_TEST(LeastSquares, GelsyWorkspaceAndZeroA) {
    using T = TypeParam;
    std::vector<T> a(100), b(20), w(1);
    std::vector<int> jp(10, 0);
    int rank = -1;
    EXPECT_EQ(gelsy<T>(10, 10, 2, a.data(), 10, b.data(), 10, jp.data(), 0.0, &rank, w.data(), -1), 0);
    EXPECT_EQ(std::real(w[0]), 382.0);
    // M = 0: RANK = 0, WORK(1) = 1.
    EXPECT_EQ(gelsy<T>(0, 10, 2, a.data(), 1, b.data(), 10, jp.data(), 0.0, &rank, w.data(), 1), 0);
    EXPECT_EQ(rank, 0);
    EXPECT_EQ(std::real(w[0]), 1.0);
    // A zero A: B(1:max(M,N), :) = 0, RANK = 0, A and JPVT unchanged.
    std::vector<T> z(12, T(0)), bz(8, T(3)), wz(100);
    std::vector<int> jz{0, 3, 0};
    EXPECT_EQ(gelsy<T>(4, 3, 2, z.data(), 4, bz.data(), 4, jz.data(), 0.0, &rank, wz.data(), 100), 0);
    EXPECT_EQ(rank, 0);
    EXPECT_EQ(bz, std::vector<T>(8, T(0)));
    EXPECT_EQ(jz, (std::vector<int>{0, 3, 0}));
    // Entries near 1e-300: the same rank and the scaled solution.
    auto as = qv::testing::random_matrix<T>(6, 4, 9);
    auto bs = qv::testing::random_matrix<T>(6, 1, 10);
    auto a1 = as;
    auto b1 = bs;
    std::vector<int> j1(4, 0), j2(4, 0);
    std::vector<T> w1(200);
    int r1, r2;
    gelsy<T>(6, 4, 1, a1.data(), 6, b1.data(), 6, j1.data(), 1e-10, &r1, w1.data(), 200);
    for (auto& e : as.v) e *= 1e-300;
    gelsy<T>(6, 4, 1, as.data(), 6, bs.data(), 6, j2.data(), 1e-10, &r2, w1.data(), 200);
    EXPECT_EQ(r1, r2);
    for (int i = 0; i < 4; ++i) EXPECT_LT(std::abs(bs.v[i] * 1e-300 - b1.v[i]), 1e-12 * std::abs(b1.v[i]));
    // T11 is scaled back: its diagonal matches the unscaled run.
    for (int i = 0; i < 4; ++i) EXPECT_LT(std::abs(as(i, i) - a1(i, i) * 1e-300), 1e-12 * std::abs(a1(i, i)) * 1e-300);
}

// The estimator's branches with hand-checked values.
TEST(ConditionEstimator, BranchTable) {
    auto run = [](int job, double x, double sest, double w, double gamma) {
        double sp = -7, s = -7, c = -7;
        const int j = 1;
        f08bazn_(&job, &j, &x, &sest, &w, &gamma, &sp, &s, &c);
        return std::vector<double>{sp, s, c};
    };
    using V = std::vector<double>;
    // SEST = 0.
    EXPECT_EQ(run(2, 1, 0, 0, 0), (V{0, 1, 0}));
    EXPECT_EQ(run(1, 1, 0, 0, 0), (V{0, 0, 1}));
    EXPECT_EQ(run(1, 1, 0, 3, 4), (V{5, 0.6, 0.8}));
    EXPECT_EQ(run(2, 1, 0, 3, 4), (V{0, -0.8, 0.6}));
    // |GAMMA| <= eps |SEST|.
    EXPECT_EQ(run(2, 1, 2, 1, 1e-20), (V{1e-20, 0, 1}));
    EXPECT_EQ(run(1, 1, 3, 4, 1e-20), (V{5, 1, 0}));
    // |ALPHA| <= eps |SEST|: both orders of |GAMMA| and |SEST|.
    EXPECT_EQ(run(1, 1, 2, 1e-20, 1), (V{2, 1, 0}));
    EXPECT_EQ(run(1, 1, 2, 1e-20, 3), (V{3, 0, 1}));
    EXPECT_EQ(run(2, 1, 2, 1e-20, 1), (V{1, 0, 1}));
    EXPECT_EQ(run(2, 1, 2, 1e-20, 3), (V{2, 1, 0}));
    // |SEST| tiny: signs from the sign bit, −0 included.
    const V a = run(1, 1, 1e-20, -3, 4);
    EXPECT_DOUBLE_EQ(a[0], 5);
    EXPECT_DOUBLE_EQ(a[1], -0.6);
    EXPECT_DOUBLE_EQ(a[2], 0.8);
    const V b = run(2, 1, 1e-20, 4, -3);
    EXPECT_DOUBLE_EQ(b[0], 1e-20 * 0.6);
    EXPECT_DOUBLE_EQ(b[1], 0.6);
    EXPECT_DOUBLE_EQ(b[2], 0.8);
    // The general branch: the 2 by 2 triangle (1 1; 0 1) has singular values
    // (sqrt(5) ± 1) / 2, found exactly from the one-element start.
    const V hi = run(1, 1, 1, 1, 1), lo = run(2, 1, 1, 1, 1);
    EXPECT_NEAR(hi[0], (std::sqrt(5.0) + 1) / 2, 4 * kEps);
    EXPECT_NEAR(lo[0], (std::sqrt(5.0) - 1) / 2, 4 * kEps);
    EXPECT_NEAR(hi[1] * hi[1] + hi[2] * hi[2], 1.0, 4 * kEps);
    EXPECT_NEAR(lo[1] * lo[1] + lo[2] * lo[2], 1.0, 4 * kEps);
    // JOB 3 writes nothing.
    EXPECT_EQ(run(3, 1, 1, 1, 1), (V{-7, -7, -7}));
    // The complex twin agrees on real data and keeps |S|² + |C|² = 1.
    for (int job : {1, 2}) {
        const cplx x(1), w(1), g(1);
        const double sest = 1;
        double sp;
        cplx s, c;
        const int j = 1;
        f08bnzn_(&job, &j, &x, &sest, &w, &g, &sp, &s, &c);
        const V r = run(job, 1, 1, 1, 1);
        EXPECT_NEAR(sp, r[0], 4 * kEps);
        EXPECT_NEAR(s.real(), r[1], 4 * kEps);
        EXPECT_NEAR(c.real(), r[2], 4 * kEps);
    }
}

TEST(LeastSquaresDeathTest, ReporterNamesTheRoutine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int m = 3, n = 2, nrhs = 1, lda = 3, ldb = 3, lwork = 3;
    double a[6] = {}, b[3] = {}, w[3];
    int info;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08aafn_("N", &m, &n, &nrhs, a, &lda, b, &ldb, w, &lwork, &info, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08AAF/DGELS  parameter number 10 had an illegal value");
    // A LWORK the old minimum accepted but the pivoted QR could not use is
    // the driver's own argument 12, not the pivoted QR's argument 8.
    const int four = 4, lw12 = 12;
    double a4[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, b4[4] = {}, w4[12];
    int jp[4] = {}, rank;
    const double rcond = 0;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08bafn_(&four, &four, &nrhs, a4, &four, b4, &four, jp, &rcond, &rank, w4, &lw12, &info);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08BAF/DGELSY parameter number 12 had an illegal value");
}

}  // namespace
