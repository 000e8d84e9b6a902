// QR with column pivoting: A P = Q R on generated matrices, the order of the
// pivots, fixed columns, agreement of the blocked and unblocked routines and
// of the vendor's pivot choice, workspace answers and argument checks.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f08_qr.h"
#include "qorvex/f08_qrcp.h"
#include "qv/vendor_qr.hpp"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;
template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;

template <class T> void geqpf(int m, int n, T* a, int lda, int* jpvt, T* tau, int* info) {
    const int nn = std::max(1, n);
    std::vector<T> work(3 * nn);
    std::vector<double> rwork(2 * nn);
    if constexpr (is_cplx<T>) f08bsfn_(&m, &n, a, &lda, jpvt, tau, work.data(), rwork.data(), info);
    else f08befn_(&m, &n, a, &lda, jpvt, tau, work.data(), info);
}
template <class T> void geqp3(int m, int n, T* a, int lda, int* jpvt, T* tau, T* work, int lwork, int* info) {
    std::vector<double> rwork(2 * std::max(1, n));
    if constexpr (is_cplx<T>) f08btfn_(&m, &n, a, &lda, jpvt, tau, work, &lwork, rwork.data(), info);
    else f08bffn_(&m, &n, a, &lda, jpvt, tau, work, &lwork, info);
}
template <class T> void vendor_geqp3(int m, int n, T* a, int lda, int* jpvt, T* tau, int* info) {
    int lwork = -1;
    T q;
    std::vector<double> rwork(2 * std::max(1, n));
    if constexpr (is_cplx<T>) {
        qv::vendor::zgeqp3(&m, &n, a, &lda, jpvt, tau, &q, &lwork, rwork.data(), info);
        lwork = static_cast<int>(q.real());
        std::vector<T> w(lwork);
        qv::vendor::zgeqp3(&m, &n, a, &lda, jpvt, tau, w.data(), &lwork, rwork.data(), info);
    } else {
        qv::vendor::dgeqp3(&m, &n, a, &lda, jpvt, tau, &q, &lwork, info);
        lwork = static_cast<int>(q);
        std::vector<T> w(lwork);
        qv::vendor::dgeqp3(&m, &n, a, &lda, jpvt, tau, w.data(), &lwork, info);
    }
}
template <class T> void ormqr_left(int m, int n, int k, T* a, int lda, const T* tau, T* c, int ldc) {
    int info = 0, lwork = -1;
    T q;
    if constexpr (is_cplx<T>) {
        f08aufn_("L", "N", &m, &n, &k, a, &lda, tau, c, &ldc, &q, &lwork, &info, 1, 1);
        lwork = static_cast<int>(q.real());
        std::vector<T> w(lwork);
        f08aufn_("L", "N", &m, &n, &k, a, &lda, tau, c, &ldc, w.data(), &lwork, &info, 1, 1);
    } else {
        f08agfn_("L", "N", &m, &n, &k, a, &lda, tau, c, &ldc, &q, &lwork, &info, 1, 1);
        lwork = static_cast<int>(q);
        std::vector<T> w(lwork);
        f08agfn_("L", "N", &m, &n, &k, a, &lda, tau, c, &ldc, w.data(), &lwork, &info, 1, 1);
    }
    ASSERT_EQ(info, 0);
}

// ‖A P − Q R‖₁ / (m ‖A‖₁ ε), with Q R formed by applying Q to (R; 0).
template <class T> double qrp_ratio(const Mat<T>& a, const Mat<T>& f, const std::vector<T>& tau, const int* jpvt) {
    const int m = a.m, n = a.n, k = std::min(m, n);
    Mat<T> qr(m, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= std::min(j, k - 1); ++i) qr(i, j) = f(i, j);
    auto ff = f;
    if (k > 0 && n > 0) ormqr_left<T>(m, n, k, ff.data(), ff.ld, tau.data(), qr.data(), qr.ld);
    Mat<T> d(m, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) d(i, j) = a(i, jpvt[j] - 1) - qr(i, j);
    const double na = qv::testing::norm1(a);
    return qv::testing::norm1(d) / (std::max(1, m) * (na > 0 ? na : 1.0) * kEps);
}

// JPVT a permutation of 1..n.
bool is_permutation(const std::vector<int>& p) {
    std::vector<int> seen(p.size() + 1, 0);
    for (int v : p) {
        if (v < 1 || v > static_cast<int>(p.size()) || seen[v]) return false;
        seen[v] = 1;
    }
    return true;
}

template <class T>
class PivotedQr : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(PivotedQr, Types);

struct Case {
    int m, n, rank;  // rank 0: full
    std::vector<int> jpvt;
};

// Full rank, rank-deficient, fixed columns, M < N and sizes that take the
// blocked panels (more than 128 free columns) through both routines.
TYPED_TEST(PivotedQr, FactorsWithNonIncreasingDiagonal) {
    using T = TypeParam;
    const std::vector<Case> cases = {
        {8, 5, 0, {0, 5, 0, 1, 0}}, {5, 5, 0, {0, 5, 0, 1, 0}}, {30, 20, 0, {}}, {20, 30, 0, {}},
        {40, 40, 12, {}},           {1, 6, 0, {}},              {200, 180, 0, {}}, {220, 230, 90, {}},
        {190, 170, 0, {0, 0, 3, 0, 7, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m) + "x" + std::to_string(c.n) + " rank " + std::to_string(c.rank));
        const int k = std::min(c.m, c.n);
        std::vector<double> sv(k);
        for (int i = 0; i < k; ++i) sv[i] = (c.rank == 0 || i < c.rank) ? std::pow(1e-3, double(i) / k) : 0.0;
        const auto a = qv::testing::with_singular_values<T>(c.m, c.n, sv, 11 + c.m + c.n);
        std::vector<int> jp0(c.n, 0);
        for (std::size_t j = 0; j < c.jpvt.size() && j < jp0.size(); ++j) jp0[j] = c.jpvt[j];
        int nf = 0;
        for (int v : jp0) nf += v != 0;
        for (int blocked = 0; blocked < 2; ++blocked) {
            SCOPED_TRACE(blocked ? "blocked" : "unblocked");
            auto f = a;
            auto jp = jp0;
            std::vector<T> tau(std::max(1, k));
            int info = -1;
            if (blocked) {
                T q;
                geqp3<T>(c.m, c.n, f.data(), f.ld, jp.data(), tau.data(), &q, -1, &info);
                std::vector<T> w(static_cast<int>(std::real(q)));
                geqp3<T>(c.m, c.n, f.data(), f.ld, jp.data(), tau.data(), w.data(), int(w.size()), &info);
            } else {
                geqpf<T>(c.m, c.n, f.data(), f.ld, jp.data(), tau.data(), &info);
            }
            ASSERT_EQ(info, 0);
            ASSERT_TRUE(is_permutation(jp));
            EXPECT_LT(qrp_ratio(a, f, tau, jp.data()), 30.0);
            // Fixed columns first, in their order.
            int pos = 0;
            for (int j = 0; j < c.n; ++j)
                if (jp0[j] != 0) EXPECT_EQ(jp[pos++], j + 1);
            // |R(i,i)| non-increasing over the free columns (up to rounding).
            for (int i = nf + 1; i < k; ++i)
                EXPECT_LE(std::abs(f(i, i)), std::abs(f(i - 1, i - 1)) * (1 + 1e-10) + 1e-13 * std::abs(f(nf, nf)))
                    << i;
        }
    }
}

// Distinct column norms: the pivots equal the vendor's, and the blocked
// and unblocked routines agree to rounding.
TYPED_TEST(PivotedQr, SamePivotsAsVendorAndAcrossRoutines) {
    using T = TypeParam;
    for (const auto& [m, n] : std::vector<std::pair<int, int>>{{12, 9}, {9, 12}, {160, 150}, {300, 280}}) {
        SCOPED_TRACE(std::to_string(m) + "x" + std::to_string(n));
        auto a = qv::testing::random_matrix<T>(m, n, 5 + m);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) a(i, j) *= 1.0 + 0.37 * j;  // distinct norms
        const int k = std::min(m, n);
        auto fv = a, fb = a, fu = a;
        std::vector<int> jv(n, 0), jb(n, 0), ju(n, 0);
        std::vector<T> tv(k), tb(k), tu(k);
        int info = 0;
        vendor_geqp3<T>(m, n, fv.data(), fv.ld, jv.data(), tv.data(), &info);
        T q;
        geqp3<T>(m, n, fb.data(), fb.ld, jb.data(), tb.data(), &q, -1, &info);
        std::vector<T> w(static_cast<int>(std::real(q)));
        geqp3<T>(m, n, fb.data(), fb.ld, jb.data(), tb.data(), w.data(), int(w.size()), &info);
        geqpf<T>(m, n, fu.data(), fu.ld, ju.data(), tu.data(), &info);
        EXPECT_EQ(jb, jv);
        EXPECT_EQ(ju, jv);
        double dr = 0, scale = std::abs(fv(0, 0));
        for (int j = 0; j < n; ++j)
            for (int i = 0; i <= std::min(j, k - 1); ++i) {
                dr = std::max(dr, std::abs(fb(i, j) - fv(i, j)));
                dr = std::max(dr, std::abs(fu(i, j) - fv(i, j)));
            }
        EXPECT_LT(dr / scale, 1e3 * kEps * std::max(m, n));
    }
}

// Too little workspace for the full block size: the block size shrinks,
// and below the minimum the unblocked step does it all; R is the same.
TYPED_TEST(PivotedQr, ShortWorkspaceStillFactorises) {
    using T = TypeParam;
    const int m = 200, n = 190, nn = is_cplx<T> ? 0 : 2 * n;
    const auto a = qv::testing::random_matrix<T>(m, n, 3);
    for (int lwork : {nn + (n + 1) * 32, nn + (n + 1) * 5, nn + n + 1}) {
        SCOPED_TRACE(lwork);
        auto f = a;
        std::vector<int> jp(n, 0);
        std::vector<T> tau(n), w(lwork);
        int info = -1;
        geqp3<T>(m, n, f.data(), f.ld, jp.data(), tau.data(), w.data(), lwork, &info);
        ASSERT_EQ(info, 0);
        EXPECT_LT(qrp_ratio(a, f, tau, jp.data()), 30.0);
        EXPECT_EQ(std::real(w[0]), nn + (n + 1) * 32);  // the optimum
    }
}

TYPED_TEST(PivotedQr, WorkspaceAndEdgeCases) {
    using T = TypeParam;
    int info = -1;
    // Queries: 2N + (N+1) NB real, (N+1) NB complex.
    {
        std::vector<T> a(100), tau(10), w(1);
        std::vector<int> jp(10, 0);
        geqp3<T>(10, 10, a.data(), 10, jp.data(), tau.data(), w.data(), -1, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(std::real(w[0]), is_cplx<T> ? 352.0 : 372.0);
    }
    // M = 0 or N = 0: WORK(1) = 1, JPVT untouched.
    for (auto [m, n] : std::vector<std::pair<int, int>>{{0, 3}, {3, 0}}) {
        std::vector<T> a(9, T(4)), tau(3), w(4, T(9));
        std::vector<int> jp{0, 7, 0};
        geqp3<T>(m, n, a.data(), 3, jp.data(), tau.data(), w.data(), 4, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(std::real(w[0]), 1.0);
        EXPECT_EQ(jp, (std::vector<int>{0, 7, 0}));
    }
    // The unblocked engine with M = 0 still records the order of the columns.
    {
        std::vector<T> a(1), tau(1);
        std::vector<int> jp{0, 5, 0, 1, 0};
        geqpf<T>(0, 5, a.data(), 1, jp.data(), tau.data(), &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(jp, (std::vector<int>{2, 4, 3, 1, 5}));
    }
    // All columns fixed: a plain QR, JPVT(j) = j; a zero column is chosen last.
    {
        auto a = qv::testing::random_matrix<T>(6, 4, 8);
        for (int i = 0; i < 6; ++i) a(i, 0) = T(0);
        std::vector<int> jp(4, 0);
        std::vector<T> tau(4), w(200);
        geqp3<T>(6, 4, a.data(), 6, jp.data(), tau.data(), w.data(), 200, &info);
        EXPECT_EQ(jp[3], 1);
        auto b = qv::testing::random_matrix<T>(6, 4, 8);
        std::vector<int> fixed{1, 1, 1, 1};
        geqpf<T>(6, 4, b.data(), 6, fixed.data(), tau.data(), &info);
        EXPECT_EQ(fixed, (std::vector<int>{1, 2, 3, 4}));
    }
    // Equal largest norms: the lower position wins.
    {
        Mat<T> a(3, 3);
        a(0, 0) = T(1), a(1, 1) = T(2), a(2, 2) = T(2);
        std::vector<int> jp(3, 0);
        std::vector<T> tau(3);
        geqpf<T>(3, 3, a.data(), 3, jp.data(), tau.data(), &info);
        EXPECT_EQ(jp, (std::vector<int>{2, 3, 1}));
    }
}

TYPED_TEST(PivotedQr, BadArgumentsInCheckOrder) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    struct Bad {
        int m, n, lda, lwork, info;
    };
    const int small = is_cplx<T> ? 3 : 9;  // one below the least LWORK for N = 3
    for (const Bad& b : {Bad{-1, 3, 3, 99, -1}, Bad{3, -1, 3, 99, -2}, Bad{3, 3, 2, 99, -4}, Bad{3, 3, 3, small, -8}}) {
        SCOPED_TRACE(b.info);
        std::vector<T> a(9, T(7)), tau(3, T(7)), w(99, T(0));
        std::vector<int> jp(3, 0);
        int info = 0;
        geqp3<T>(b.m, b.n, a.data(), b.lda, jp.data(), tau.data(), w.data(), b.lwork, &info);
        EXPECT_EQ(info, b.info);
        EXPECT_EQ(a[0], T(7));
        if (b.info == -8) EXPECT_EQ(std::real(w[0]), is_cplx<T> ? 4.0 * 32 : 6.0 + 4 * 32);  // written first
        if (b.info != -8) {
            info = 0;
            geqpf<T>(b.m, b.n, a.data(), b.lda, jp.data(), tau.data(), &info);
            EXPECT_EQ(info, b.info);
        }
    }
}

TEST(PivotedQrDeathTest, ReporterNamesTheRoutine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int m = 3, n = 3, lda = 3, lwork = 9;
    double a[9] = {}, tau[3], w[9];
    int jp[3] = {}, info;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08bffn_(&m, &n, a, &lda, jp, tau, w, &lwork, &info);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08BFF/DGEQP3 parameter number  8 had an illegal value");
    const int bad = 2;
    cplx z[9] = {}, zt[3], zw[3];
    double rw[6];
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08bsfn_(&m, &n, z, &bad, jp, zt, zw, rw, &info);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08BSF/ZGEQPF parameter number  4 had an illegal value");
}

}  // namespace
