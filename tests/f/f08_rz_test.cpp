// The RZ factorisation: A = (R 0) Z with Z orthogonal, the four products
// with Z against an explicit Z, blocked against unblocked, workspace answers
// and argument checks.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f08_rz.h"

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;
template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;
template <class T> constexpr char kAdj = is_cplx<T> ? 'C' : 'T';

template <class T> void tzrzf(int m, int n, T* a, int lda, T* tau, T* work, int lwork, int* info) {
    if constexpr (is_cplx<T>) f08bvfn_(&m, &n, a, &lda, tau, work, &lwork, info);
    else f08bhfn_(&m, &n, a, &lda, tau, work, &lwork, info);
}
template <class T>
void ormrz(char side, char trans, int m, int n, int k, int l, T* a, int lda, const T* tau, T* c, int ldc, T* work,
           int lwork, int* info) {
    if constexpr (is_cplx<T>)
        f08bxfn_(&side, &trans, &m, &n, &k, &l, a, &lda, tau, c, &ldc, work, &lwork, info, 1, 1);
    else f08bkfn_(&side, &trans, &m, &n, &k, &l, a, &lda, tau, c, &ldc, work, &lwork, info, 1, 1);
}
template <class T>
void ormr3(char side, char trans, int m, int n, int k, int l, T* a, int lda, const T* tau, T* c, int ldc, T* work,
           int* info) {
    if constexpr (is_cplx<T>) f08bxzn_(&side, &trans, &m, &n, &k, &l, a, &lda, tau, c, &ldc, work, info, 1, 1);
    else f08bkzn_(&side, &trans, &m, &n, &k, &l, a, &lda, tau, c, &ldc, work, info, 1, 1);
}

template <class T> double diff_ratio(const Mat<T>& a, const Mat<T>& b, int scale) {
    Mat<T> d(a.m, a.n);
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.m; ++i) d(i, j) = a(i, j) - b(i, j);
    const double na = qv::testing::norm1(a);
    return qv::testing::norm1(d) / (std::max(1, scale) * (na > 0 ? na : 1.0) * kEps);
}

// An upper trapezoidal m by n test matrix.
template <class T> Mat<T> trapezoid(int m, int n, std::uint64_t seed) {
    auto a = qv::testing::random_matrix<T>(m, n, seed);
    for (int j = 0; j < m; ++j)
        for (int i = j + 1; i < m; ++i) a(i, j) = T(0);
    return a;
}

template <class T> struct Rz {
    Mat<T> f;
    std::vector<T> tau;
};
template <class T> Rz<T> factor(const Mat<T>& a, int lwork) {
    Rz<T> r{a, std::vector<T>(std::max(1, a.m))};
    std::vector<T> w(std::max(1, lwork));
    int info = -1;
    tzrzf<T>(a.m, a.n, r.f.data(), r.f.ld, r.tau.data(), w.data(), lwork, &info);
    EXPECT_EQ(info, 0);
    return r;
}

// The explicit n by n Z, by Z applied to the unit matrix.
template <class T> Mat<T> explicit_z(Rz<T> r, int n) {
    Mat<T> z(n, n);
    for (int i = 0; i < n; ++i) z(i, i) = T(1);
    std::vector<T> w(64 * n);
    int info = -1;
    ormrz<T>('L', 'N', n, n, r.f.m, n - r.f.m, r.f.data(), r.f.ld, r.tau.data(), z.data(), z.ld, w.data(),
             int(w.size()), &info);
    EXPECT_EQ(info, 0);
    return z;
}

template <class T>
class RzFactor : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(RzFactor, Types);

// (R 0) Z = A with Z unitary, the optimal workspace (blocked for M > 128)
// and the least one (unblocked) agreeing, and op(Z) C, C op(Z) from the
// blocked and the unblocked product against the explicit Z.
TYPED_TEST(RzFactor, FactorsAndAppliesZ) {
    using T = TypeParam;
    for (const auto& [m, n] : std::vector<std::pair<int, int>>{{5, 9}, {1, 4}, {40, 41}, {70, 100}, {200, 300}}) {
        SCOPED_TRACE(std::to_string(m) + "x" + std::to_string(n));
        const auto a = trapezoid<T>(m, n, 17 + m);
        const auto r = factor(a, m * 32);
        const auto r1 = factor(a, m);
        double d = 0, scale = qv::testing::norm_max(a);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) d = std::max(d, std::abs(r.f(i, j) - r1.f(i, j)));
        EXPECT_LT(d / scale, 100 * n * kEps);
        const auto z = explicit_z(r, n);
        EXPECT_LT(qv::testing::orth_ratio(z), 30.0);
        Mat<T> r0(m, n);
        for (int j = 0; j < m; ++j)
            for (int i = 0; i <= j; ++i) r0(i, j) = r.f(i, j);
        EXPECT_LT(diff_ratio(a, qv::testing::multiply('N', r0, 'N', z), n), 30.0);
        for (char side : {'L', 'R'})
            for (char trans : {'N', kAdj<T>})
                for (int blocked = 0; blocked < 2; ++blocked) {
                    SCOPED_TRACE((std::string{side, trans, blocked ? 'b' : 'u'}));
                    const int cm = side == 'L' ? n : 3, cn = side == 'L' ? 4 : n;
                    auto c = qv::testing::random_matrix<T>(cm, cn, 5);
                    const auto want = side == 'L' ? qv::testing::multiply(trans, z, 'N', c)
                                                  : qv::testing::multiply('N', c, trans, z);
                    auto f = r.f;
                    std::vector<T> w(64 * std::max(cm, cn));
                    int info = -1;
                    if (blocked)
                        ormrz<T>(side, trans, cm, cn, m, n - m, f.data(), f.ld, r.tau.data(), c.data(), c.ld,
                                 w.data(), int(w.size()), &info);
                    else
                        ormr3<T>(side, trans, cm, cn, m, n - m, f.data(), f.ld, r.tau.data(), c.data(), c.ld,
                                 w.data(), &info);
                    ASSERT_EQ(info, 0);
                    EXPECT_EQ(f.v, r.f.v);  // the reflectors come back as they were
                    EXPECT_LT(diff_ratio(want, c, n), 30.0);
                }
    }
}

TYPED_TEST(RzFactor, WorkspaceAndEdgeCases) {
    using T = TypeParam;
    int info = -1;
    // M = N: A untouched, TAU = 0, WORK(1) = 1 (also for a query).
    for (int lwork : {-1, 4}) {
        auto a = qv::testing::random_matrix<T>(4, 4, 1);
        const auto a0 = a;
        std::vector<T> tau(4, T(9)), w(4, T(9));
        tzrzf<T>(4, 4, a.data(), 4, tau.data(), w.data(), lwork, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(a.v, a0.v);
        EXPECT_EQ(std::real(w[0]), 1.0);
        if (lwork > 0) EXPECT_EQ(tau, std::vector<T>(4, T(0)));
    }
    // Query with 0 < M < N: 32 M, nothing else changes.
    {
        auto a = trapezoid<T>(6, 9, 2);
        const auto a0 = a;
        std::vector<T> tau(6, T(9)), w(1);
        tzrzf<T>(6, 9, a.data(), 6, tau.data(), w.data(), -1, &info);
        EXPECT_EQ(std::real(w[0]), 192.0);
        EXPECT_EQ(a.v, a0.v);
    }
    // A (last) row whose trailing part is zero and whose diagonal is real
    // gets TAU = 0, and applying that reflector changes nothing.
    {
        auto a = trapezoid<T>(3, 5, 3);
        a(2, 3) = a(2, 4) = T(0);
        a(2, 2) = T(2.5);
        auto r = factor(a, 3);
        EXPECT_EQ(r.tau[2], T(0));
        auto c = qv::testing::random_matrix<T>(5, 2, 4);
        const auto c0 = c;
        std::vector<T> w(5);
        const int two = 2, five = 5;
        if constexpr (is_cplx<T>) f08bvwn_("L", &five, &two, &two, &r.f(2, 3), &r.f.ld, &r.tau[2], c.data(), &five, w.data(), 1);
        else f08bhwn_("L", &five, &two, &two, &r.f(2, 3), &r.f.ld, &r.tau[2], c.data(), &five, w.data(), 1);
        EXPECT_EQ(c.v, c0.v);
    }
    // DORMRZ with K = 0: WORK(1) = NW NB, C unchanged.
    {
        std::vector<T> a(1), tau(1), c(12, T(3)), w(200);
        ormrz<T>('L', 'N', 3, 4, 0, 0, a.data(), 1, tau.data(), c.data(), 3, w.data(), 200, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(std::real(w[0]), 4.0 * 32);
        EXPECT_EQ(c, std::vector<T>(12, T(3)));
    }
}

struct BadMul {
    char side, trans;
    int m, n, k, l, lda, ldc, lwork, info;
};

TYPED_TEST(RzFactor, BadArgumentsInCheckOrder) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    const char wrong = is_cplx<T> ? 'T' : 'C';
    const std::vector<BadMul> cases = {
        {'X', 'N', 3, 3, 1, 1, 1, 3, 9, -1}, {'L', wrong, 3, 3, 1, 1, 1, 3, 9, -2}, {'L', 'N', -1, 3, 1, 1, 1, 3, 9, -3},
        {'L', 'N', 3, -1, 1, 1, 1, 3, 9, -4}, {'L', 'N', 3, 3, 4, 1, 4, 3, 9, -5}, {'L', 'N', 3, 3, 1, 4, 1, 3, 9, -6},
        {'R', 'N', 2, 3, 1, 4, 1, 3, 9, -6},  {'L', 'N', 3, 3, 2, 1, 1, 3, 9, -8}, {'L', 'N', 3, 3, 1, 1, 1, 2, 9, -11},
        {'L', 'N', 3, 3, 1, 1, 1, 3, 2, -13},
    };
    for (const BadMul& b : cases) {
        SCOPED_TRACE(b.info);
        std::vector<T> a(16, T(7)), tau(4, T(7)), c(16, T(7)), w(16, T(7));
        int info = 0;
        ormrz<T>(b.side, b.trans, b.m, b.n, b.k, b.l, a.data(), b.lda, tau.data(), c.data(), b.ldc, w.data(),
                 b.lwork, &info);
        EXPECT_EQ(info, b.info);
        EXPECT_EQ(c[0], T(7));
        if (b.info != -13) {
            info = 0;
            ormr3<T>(b.side, b.trans, b.m, b.n, b.k, b.l, a.data(), b.lda, tau.data(), c.data(), b.ldc, w.data(),
                     &info);
            EXPECT_EQ(info, b.info);
        }
    }
    struct BadFactor {
        int m, n, lda, lwork, info;
    };
    for (const BadFactor& b : {BadFactor{-1, 3, 3, 9, -1}, BadFactor{3, 2, 3, 9, -2}, BadFactor{3, 4, 2, 9, -4},
                               BadFactor{3, 4, 3, 2, -7}}) {
        std::vector<T> a(16, T(7)), tau(4), w(16);
        int info = 0;
        tzrzf<T>(b.m, b.n, a.data(), b.lda, tau.data(), w.data(), b.lwork, &info);
        EXPECT_EQ(info, b.info);
    }
}

TEST(RzDeathTest, KernelsNameTheirArguments) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int n = 2, k = 2, ld = 2, m = 2, l = 1;
    double v[4] = {}, tau[2] = {}, t[4], c[4] = {}, w[4];
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08bhyn_("F", "R", &n, &k, v, &ld, tau, t, &ld, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08BHY/DLARZT parameter number  1 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08bhxn_("L", "N", "B", "C", &m, &n, &k, &l, v, &ld, t, &ld, c, &ld, w, &ld, 1, 1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08BHX/DLARZB parameter number  4 had an illegal value");
    const int zero = 0;
    f08bhxn_("L", "N", "F", "C", &zero, &n, &k, &l, v, &ld, t, &ld, c, &ld, w, &ld, 1, 1, 1, 1);  // returns first
    cplx z[4] = {}, zt[2] = {}, zc[4] = {}, zw[4];
    const int bad = 0;
    int zinfo = 0;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08bxfn_("L", "T", &m, &n, &k, &l, z, &ld, zt, zc, &ld, zw, &bad, &zinfo, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08BXF/ZUNMRZ parameter number  2 had an illegal value");
}

}  // namespace
