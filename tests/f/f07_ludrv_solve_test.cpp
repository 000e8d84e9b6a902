// Simple drivers and the two-level blocked LU: backward errors on generated
// matrices, singular matrices, empty problems, bad arguments in the order of
// the checks, and the blocked LU's agreement with its unblocked kernel.
#include <gtest/gtest.h>

#include <complex>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_lu.h"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;

template <class T>
int gesv(int n, int nrhs, T* a, int lda, int* ipiv, T* b, int ldb) {
    int info = -99;
    if constexpr (std::is_same_v<T, double>) f07aaf_(&n, &nrhs, a, &lda, ipiv, b, &ldb, &info);
    else f07anf_(&n, &nrhs, a, &lda, ipiv, b, &ldb, &info);
    return info;
}

template <class T>
class LuDrvSimple : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(LuDrvSimple, Types);

enum class Kind { Random, Graded, IllConditioned };

TYPED_TEST(LuDrvSimple, BackwardErrorOnGeneratedMatrices) {
    using T = TypeParam;
    for (Kind kind : {Kind::Random, Kind::Graded, Kind::IllConditioned}) {
        for (int n : {1, 7, 150}) {
            const Mat<T> a = kind == Kind::Random   ? qv::testing::conditioned<T>(n, n, 1e2, Spread::LogRandom, n)
                             : kind == Kind::Graded ? qv::testing::graded<T>(n, n, 1e-8, 1e-5, n)
                                                    : qv::testing::conditioned<T>(n, n, 1e12, Spread::Geometric, n);
            for (int nrhs : {1, 4}) {
                SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << " n " << n << " nrhs " << nrhs);
                Mat<T> lu(n, n, n + 2);
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i) lu(i, j) = a(i, j);
                const Mat<T> b = qv::testing::random_matrix<T>(n, nrhs, 11 + nrhs);
                Mat<T> x(n, nrhs, n + 1);
                for (int j = 0; j < nrhs; ++j)
                    for (int i = 0; i < n; ++i) x(i, j) = b(i, j);
                std::vector<int> ipiv(n);
                ASSERT_EQ(gesv<T>(n, nrhs, lu.data(), lu.ld, ipiv.data(), x.data(), x.ld), 0);
                EXPECT_LT(qv::testing::solve_ratio('N', a, x, b), 30.0);
                EXPECT_LT(qv::testing::lu_ratio(a, lu, ipiv.data()), 30.0);
            }
        }
    }
}

// A zero first column: INFO = 1, the factors completed, B untouched; with
// NRHS = 0 the matrix is still factorised; N = 0 does nothing.
TYPED_TEST(LuDrvSimple, SingularAndEmptyProblems) {
    using T = TypeParam;
    const int n = 4;
    Mat<T> a = qv::testing::random_matrix<T>(n, n, 3);
    qv::testing::zero_columns(a, {0});
    Mat<T> b = qv::testing::random_matrix<T>(n, 2, 4);
    const Mat<T> b0 = b;
    std::vector<int> ipiv(n, 0);
    EXPECT_EQ(gesv<T>(n, 2, a.data(), a.ld, ipiv.data(), b.data(), b.ld), 1);
    EXPECT_EQ(b.v, b0.v);
    EXPECT_NE(ipiv[3], 0);

    Mat<T> c = qv::testing::random_matrix<T>(n, n, 5);
    const Mat<T> c0 = c;
    std::vector<int> piv(n, 0);
    T dummy[1] = {T(7)};
    EXPECT_EQ(gesv<T>(n, 0, c.data(), c.ld, piv.data(), dummy, n), 0);
    EXPECT_NE(c.v, c0.v);
    EXPECT_EQ(dummy[0], T(7));
    EXPECT_LT(qv::testing::lu_ratio(c0, c, piv.data()), 30.0);

    T e[1] = {T(3)}, f[1] = {T(5)};
    int p[1] = {-4};
    EXPECT_EQ(gesv<T>(0, 1, e, 1, p, f, 1), 0);
    EXPECT_EQ(e[0], T(3));
    EXPECT_EQ(f[0], T(5));
    EXPECT_EQ(p[0], -4);
}

struct BadGesv {
    int n, nrhs, lda, ldb, info;
};
constexpr BadGesv kBadGesv[] = {
    {-1, -1, 1, 1, -1},  // the first check wins
    {2, -1, 2, 2, -2},
    {0, 1, 0, 1, -4},    // the bound is max(1, N)
    {3, 1, 2, 3, -4},
    {3, 1, 3, 2, -7},
};

TEST(LuDrvSimpleArgs, BadArgumentsInCheckOrderLeaveTheArraysAlone) {
    qv::testing::reporter_silent();
    for (const BadGesv& c : kBadGesv) {
        SCOPED_TRACE(c.info);
        double a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10}, b[3] = {1, 1, 1};
        cplx za[9] = {}, zb[3] = {};
        int ipiv[3] = {0, 0, 0};
        EXPECT_EQ(gesv<double>(c.n, c.nrhs, a, c.lda, ipiv, b, c.ldb), c.info);
        EXPECT_EQ(a[0], 1.0);
        EXPECT_EQ(ipiv[0], 0);
        EXPECT_EQ(gesv<cplx>(c.n, c.nrhs, za, c.lda, ipiv, zb, c.ldb), c.info);
    }
}

// ---- two-level blocked LU ---------------------------------------------------

template <class T>
int blocked(int m, int n, T* a, int lda, int* ipiv, int nb1, int nb2, int imode) {
    int info = -99;
    if constexpr (std::is_same_v<T, double>) f07adwn_(&m, &n, a, &lda, ipiv, &nb1, &nb2, &imode, &info);
    else f07arwn_(&m, &n, a, &lda, ipiv, &nb1, &nb2, &imode, &info);
    return info;
}
template <class T>
int unblocked(int m, int n, T* a, int lda, int* ipiv) {
    int info = -99;
    if constexpr (std::is_same_v<T, double>) f07adzn_(&m, &n, a, &lda, ipiv, &info);
    else f07arzn_(&m, &n, a, &lda, ipiv, &info);
    return info;
}

TYPED_TEST(LuDrvSimple, TwoLevelBlockedLuFactorsEveryShape) {
    using T = TypeParam;
    struct Shape {
        int m, n, nb1, nb2;
    };
    const Shape shapes[] = {{50, 50, 16, 4}, {61, 37, 10, 3}, {23, 70, 8, 8}, {40, 40, 7, 2}, {1, 5, 3, 1}};
    for (const Shape& s : shapes) {
        for (int imode : {0, 1, 2}) {
            SCOPED_TRACE(::testing::Message() << s.m << "x" << s.n << " nb " << s.nb1 << "/" << s.nb2 << " imode "
                                              << imode);
            const Mat<T> a = qv::testing::random_matrix<T>(s.m, s.n, s.m * 100 + s.n);
            Mat<T> lu = a;
            std::vector<int> ipiv(std::min(s.m, s.n), 0);
            ASSERT_EQ(blocked<T>(s.m, s.n, lu.data(), lu.ld, ipiv.data(), s.nb1, s.nb2, imode), 0);
            for (int i = 0; i < static_cast<int>(ipiv.size()); ++i) {
                EXPECT_GE(ipiv[i], i + 1);
                EXPECT_LE(ipiv[i], s.m);
            }
            // P·L·U = A, L m by min(m, n) unit lower, U min(m, n) by n upper.
            const int k = std::min(s.m, s.n);
            Mat<T> l(s.m, k), u(k, s.n);
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < s.m; ++i) l(i, j) = i == j ? T(1) : (i > j ? lu(i, j) : T(0));
            for (int j = 0; j < s.n; ++j)
                for (int i = 0; i < k; ++i) u(i, j) = i <= j ? lu(i, j) : T(0);
            Mat<T> pa = qv::testing::multiply('N', l, 'N', u);
            for (int i = k - 1; i >= 0; --i)
                for (int j = 0; j < s.n; ++j) std::swap(pa(i, j), pa(ipiv[i] - 1, j));
            double err = 0;
            for (int j = 0; j < s.n; ++j)
                for (int i = 0; i < s.m; ++i) err = std::max(err, static_cast<double>(std::abs(pa(i, j) - a(i, j))));
            EXPECT_LT(err, 100 * s.m * 0x1p-53);
        }
    }
}

// With NB1 and NB2 at least N the blocked factorisation is the unblocked
// kernel, bit for bit.
TYPED_TEST(LuDrvSimple, TwoLevelWideBlocksAreTheUnblockedKernel) {
    using T = TypeParam;
    const int m = 30, n = 20;
    const Mat<T> a = qv::testing::random_matrix<T>(m, n, 17);
    Mat<T> x = a, y = a;
    std::vector<int> px(n), py(n);
    ASSERT_EQ(blocked<T>(m, n, x.data(), x.ld, px.data(), n, n + 4, 1), 0);
    ASSERT_EQ(unblocked<T>(m, n, y.data(), y.ld, py.data()), 0);
    EXPECT_EQ(x.v, y.v);
    EXPECT_EQ(px, py);
}

// A zero second column: INFO = 2 and the third column still factorised; a
// tiny pivot is divided element by element with INFO 0; empty shapes.
TYPED_TEST(LuDrvSimple, TwoLevelZeroAndTinyPivots) {
    using T = TypeParam;
    Mat<T> a(3, 3);
    const T v[9] = {T(2), T(1), T(1), T(0), T(0), T(0), T(1), T(3), T(4)};
    for (int k = 0; k < 9; ++k) a.v[k] = v[k];
    std::vector<int> ipiv(3, 0);
    EXPECT_EQ(blocked<T>(3, 3, a.data(), a.ld, ipiv.data(), 2, 1, 1), 2);
    EXPECT_GE(ipiv[2], 3);

    Mat<T> t(2, 2);
    const double tiny = 0x1p-1030;  // its reciprocal overflows
    t(0, 0) = T(tiny);
    t(1, 0) = T(tiny / 2);
    t(0, 1) = T(1);
    t(1, 1) = T(1);
    std::vector<int> p2(2);
    EXPECT_EQ(unblocked<T>(2, 2, t.data(), t.ld, p2.data()), 0);
    EXPECT_EQ(t(1, 0), T(0.5));

    int piv[1] = {-7};
    T e[1] = {T(9)};
    EXPECT_EQ(blocked<T>(0, 3, e, 1, piv, 4, 2, 1), 0);
    EXPECT_EQ(blocked<T>(3, 0, e, 3, piv, 4, 2, 1), 0);
    EXPECT_EQ(piv[0], -7);
    EXPECT_EQ(e[0], T(9));
}

TEST(LuDrvSimpleArgs, UnblockedKernelChecksItsArguments) {
    qv::testing::reporter_silent();
    double a[4] = {};
    cplx z[4] = {};
    int ipiv[2];
    EXPECT_EQ(unblocked<double>(-1, -1, a, 1, ipiv), -1);
    EXPECT_EQ(unblocked<double>(2, -1, a, 2, ipiv), -2);
    EXPECT_EQ(unblocked<double>(2, 2, a, 1, ipiv), -4);
    EXPECT_EQ(unblocked<cplx>(0, 2, z, 0, ipiv), -4);
}

}  // namespace
