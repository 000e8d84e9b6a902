// Mixed-precision drivers and their conversions, and the inverse from LU
// factors: the ITER codes and what each path leaves in A and X, the
// published names, the workspace query and the block-size choices of the
// inverse, and bad arguments in the order of the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_lu.h"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;
using cplxf = std::complex<float>;

template <class T>
struct Mixed {
    using S = std::conditional_t<qv::testing::is_complex<T>, cplxf, float>;
    int n, nrhs;
    Mat<T> a, b, x;
    std::vector<int> ipiv;
    std::vector<T> work;
    std::vector<S> swork;
    std::vector<double> rwork;
    int iter = -99;
    Mixed(const Mat<T>& a0, const Mat<T>& b0)
        : n(a0.n), nrhs(b0.n), a(a0), b(b0), x(n, nrhs, n + 1), ipiv(std::max(n, 1)),
          work(std::max(n * nrhs, std::max(n, 1))), swork(std::max(n * (n + nrhs), 1)), rwork(std::max(n, 1)) {
        x.v.assign(x.v.size(), T(-9));
    }
    int run(bool published = false) {
        int info = -99;
        if constexpr (std::is_same_v<T, double>)
            (published ? dsgesv_ : f07acf_)(&n, &nrhs, a.data(), &a.ld, ipiv.data(), b.data(), &b.ld, x.data(), &x.ld,
                                            work.data(), swork.data(), &iter, &info);
        else
            (published ? zcgesv_ : f07aqf_)(&n, &nrhs, a.data(), &a.ld, ipiv.data(), b.data(), &b.ld, x.data(),
                                            &x.ld, work.data(), swork.data(), rwork.data(), &iter, &info);
        return info;
    }
};

template <class T>
class LuDrvMixed : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(LuDrvMixed, Types);

// Well conditioned: the single-precision route, A unchanged, a double
// precision solution; the published name gives the same bits.
TYPED_TEST(LuDrvMixed, WellConditionedTakesTheSinglePrecisionRoute) {
    using T = TypeParam;
    for (int n : {1, 10, 120}) {
        SCOPED_TRACE(n);
        const Mat<T> a = qv::testing::conditioned<T>(n, n, 1e2, Spread::LogRandom, n);
        const Mat<T> b = qv::testing::random_matrix<T>(n, 3, n + 1);
        Mixed<T> m(a, b), p(a, b);
        ASSERT_EQ(m.run(), 0);
        EXPECT_GE(m.iter, 0);
        EXPECT_LE(m.iter, 30);
        EXPECT_EQ(m.a.v, a.v);
        EXPECT_LT(qv::testing::solve_ratio('N', a, m.x, b), 30.0);
        ASSERT_EQ(p.run(true), 0);
        EXPECT_EQ(p.x.v, m.x.v);
        EXPECT_EQ(p.iter, m.iter);
    }
}

// What each fall-back leaves: ITER, A (the double factors), X.
TYPED_TEST(LuDrvMixed, FallBackCases) {
    using T = TypeParam;
    const int n = 8;
    const Mat<T> a = qv::testing::conditioned<T>(n, n, 10, Spread::LogRandom, 3);
    const Mat<T> b = qv::testing::random_matrix<T>(n, 2, 4);
    // A value beyond the single-precision range in A, then in B.
    for (int where : {0, 1}) {
        Mat<T> aa = a, bb = b;
        if (where == 0) aa(2, 3) = T(1e39);
        else bb(1, 1) = T(-1e39);
        Mixed<T> m(aa, bb);
        ASSERT_EQ(m.run(), 0);
        EXPECT_EQ(m.iter, -2);
        EXPECT_LT(qv::testing::lu_ratio(aa, m.a, m.ipiv.data()), 30.0);
        EXPECT_LT(qv::testing::solve_ratio('N', aa, m.x, bb), 30.0);
    }
    // Too ill-conditioned for single precision though its factors are not
    // singular.
    const Mat<T> ill = qv::testing::conditioned<T>(n, n, 1e10, Spread::Geometric, 5);
    Mixed<T> i(ill, b);
    ASSERT_EQ(i.run(), 0);
    EXPECT_EQ(i.iter, -3);
    EXPECT_LT(qv::testing::solve_ratio('N', ill, i.x, b), 30.0);
    // A zero first column: the double factorisation reports it; the real
    // driver has copied B into X, the complex one has not written X.
    Mat<T> z = a;
    qv::testing::zero_columns(z, {0});
    Mixed<T> s(z, b);
    EXPECT_EQ(s.run(), 1);
    EXPECT_EQ(s.iter, -3);
    if constexpr (qv::testing::is_complex<T>) EXPECT_EQ(s.x(0, 0), T(-9));
    else EXPECT_EQ(s.x(0, 0), b(0, 0));
}

// No convergence: the matrix of largest growth under partial pivoting
// (unit diagonal, -1 below it, a last column of ones) is well conditioned,
// but at order 46 its single-precision solves lose every digit to the
// growth 2^45; the corrections never meet the test.
TYPED_TEST(LuDrvMixed, NoConvergenceInThirtySteps) {
    using T = TypeParam;
    const int n = 46;
    Mat<T> a(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) a(i, j) = j == n - 1 ? T(1) : (i == j ? T(1) : (i > j ? T(-1) : T(0)));
    Mat<T> b(n, 1);
    for (int i = 0; i < n; ++i) b(i, 0) = T(std::sin(i + 1.0));
    Mixed<T> m(a, b);
    ASSERT_EQ(m.run(), 0);
    EXPECT_EQ(m.iter, -31);
    // The double-precision path's factors and solution, bit for bit those
    // of the simple driver (whose solves are no better on this matrix).
    Mat<T> lu = a, x = b;
    std::vector<int> ipiv(n);
    int info = -1, nrhs = 1;
    if constexpr (std::is_same_v<T, double>) f07aaf_(&n, &nrhs, lu.data(), &lu.ld, ipiv.data(), x.data(), &x.ld, &info);
    else f07anf_(&n, &nrhs, lu.data(), &lu.ld, ipiv.data(), x.data(), &x.ld, &info);
    EXPECT_EQ(m.a.v, lu.v);
    EXPECT_EQ(m.ipiv, ipiv);
    for (int i = 0; i < n; ++i) EXPECT_EQ(m.x(i, 0), x(i, 0));
}

TYPED_TEST(LuDrvMixed, EmptyProblems) {
    using T = TypeParam;
    const Mat<T> a = qv::testing::conditioned<T>(5, 5, 10, Spread::LogRandom, 8);
    Mat<T> b(5, 0);
    Mixed<T> m(a, b);
    m.x = Mat<T>(5, 1);
    m.x.v.assign(5, T(-9));
    m.nrhs = 0;
    ASSERT_EQ(m.run(), 0);
    EXPECT_EQ(m.iter, 0);
    EXPECT_EQ(m.a.v, a.v);
    EXPECT_EQ(m.x(0, 0), T(-9));
    Mixed<T> e(Mat<T>(1, 1), Mat<T>(1, 1));
    e.n = 0;
    e.iter = 5;
    ASSERT_EQ(e.run(), 0);
    EXPECT_EQ(e.iter, 0);
    EXPECT_EQ(e.x(0, 0), T(-9));
}

TYPED_TEST(LuDrvMixed, BadArgumentsInCheckOrder) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    struct Bad {
        int n, nrhs, lda, ldb, ldx, info;
    };
    const Bad bad[] = {{-1, -1, 0, 0, 0, -1}, {2, -1, 0, 0, 0, -2}, {2, 1, 1, 0, 0, -4},
                       {2, 1, 2, 1, 0, -7},   {3, 1, 3, 3, 2, -9}};
    for (const Bad& k : bad) {
        SCOPED_TRACE(k.info);
        Mixed<T> m(Mat<T>(3, 3), Mat<T>(3, 1));
        m.n = k.n;
        m.nrhs = k.nrhs;
        m.a.ld = k.lda;
        m.b.ld = k.ldb;
        m.x.ld = k.ldx;
        EXPECT_EQ(m.run(), k.info);
        EXPECT_EQ(m.iter, 0);
    }
}

TEST(LuDrvConvert, RangeCheckedCopies) {
    const double big = 3.4028234663852886e+38;
    double a[6] = {1, 2.5, std::numeric_limits<double>::quiet_NaN(), -big, 1e39, 7};
    float s[6] = {0, 0, 0, 0, -1, -1};
    int m = 2, n = 3, lda = 2, info = -1;
    f07aczn_(&m, &n, a, &lda, s, &lda, &info);
    EXPECT_EQ(info, 1);  // at (1, 3), after four elements
    EXPECT_EQ(s[1], 2.5f);
    EXPECT_TRUE(std::isnan(s[2]));
    EXPECT_EQ(s[3], -static_cast<float>(big));
    EXPECT_EQ(s[4], -1.0f);
    double back[6] = {};
    f07acyn_(&m, &n, s, &lda, back, &lda, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(back[1], 2.5);

    const cplx z[2] = {cplx(1, 2), cplx(3, -1e39)};
    cplxf c[2] = {cplxf(0, 0), cplxf(-1, -1)};
    int one = 1, two = 2;
    f07aqzn_(&two, &one, z, &two, c, &two, &info);
    EXPECT_EQ(info, 1);
    EXPECT_EQ(c[0], cplxf(1, 2));
    EXPECT_EQ(c[1], cplxf(-1, -1));
    cplx zb[2];
    f07aqyn_(&one, &one, c, &two, zb, &two, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(zb[0], cplx(1, 2));
}

// ---- inverse from LU factors --------------------------------------------------

template <class T>
int getri(int n, T* a, int lda, const int* ipiv, T* work, int lwork) {
    int info = -99;
    if constexpr (std::is_same_v<T, double>) f07ajf_(&n, a, &lda, ipiv, work, &lwork, &info);
    else f07awf_(&n, a, &lda, ipiv, work, &lwork, &info);
    return info;
}
template <class T>
void factor(Mat<T>& a, std::vector<int>& ipiv) {
    ipiv.assign(a.n, 0);
    int info = -1;
    if constexpr (std::is_same_v<T, double>) f07adf_(&a.m, &a.n, a.data(), &a.ld, ipiv.data(), &info);
    else f07arf_(&a.m, &a.n, a.data(), &a.ld, ipiv.data(), &info);
    ASSERT_EQ(info, 0);
}

template <class T>
class LuDrvInverse : public ::testing::Test {};
TYPED_TEST_SUITE(LuDrvInverse, Types);

// Every method (unblocked, blocks shrunk to fit, full blocks) inverts.
TYPED_TEST(LuDrvInverse, InverseOfGeneratedMatricesForEveryWorkspace) {
    using T = TypeParam;
    const int nb = qv::testing::is_complex<T> ? 32 : 64;
    for (int n : {1, 5, 64, 100, 150}) {
        const Mat<T> a = qv::testing::conditioned<T>(n, n, 1e4, Spread::LogRandom, n);
        for (int lwork : {n, 3 * n, 5 * n, n * nb}) {
            SCOPED_TRACE(::testing::Message() << "n " << n << " lwork " << lwork);
            Mat<T> inv = a;
            std::vector<int> ipiv;
            factor(inv, ipiv);
            std::vector<T> work(lwork);
            ASSERT_EQ(getri<T>(n, inv.data(), inv.ld, ipiv.data(), work.data(), lwork), 0);
            EXPECT_LT(qv::testing::inverse_ratio(a, inv), 30.0);
            // On exit WORK(1) holds the size the method wanted.
            const double iws = (nb > 1 && nb < n) ? double(n) * nb : double(n);
            EXPECT_EQ(std::real(work[0]), iws);
        }
    }
}

TYPED_TEST(LuDrvInverse, WorkspaceQueriesAndSmallWorkspace) {
    using T = TypeParam;
    const double nb = qv::testing::is_complex<T> ? 32 : 64;
    T a[4] = {T(5), T(0), T(0), T(5)};
    const int ipiv[2] = {1, 2};
    T work[1] = {T(0)};
    EXPECT_EQ(getri<T>(100, a, 100, ipiv, work, -1), 0);
    EXPECT_EQ(work[0], T(100 * nb));
    EXPECT_EQ(a[0], T(5));
    EXPECT_EQ(getri<T>(0, a, 1, ipiv, work, -1), 0);
    EXPECT_EQ(work[0], T(1));
    EXPECT_EQ(getri<T>(0, a, 1, ipiv, work, 1), 0);
    EXPECT_EQ(work[0], T(1));
    qv::testing::reporter_silent();
    EXPECT_EQ(getri<T>(0, a, 1, ipiv, work, 0), -6);
    EXPECT_EQ(getri<T>(2, a, 2, ipiv, work, 1), -6);  // below N: an error, never an overrun
    EXPECT_EQ(work[0], T(2 * nb));                     // set before the checks
    EXPECT_EQ(getri<T>(-1, a, 0, ipiv, work, 0), -1);
    EXPECT_EQ(getri<T>(2, a, 1, ipiv, work, 0), -3);
    EXPECT_EQ(a[0], T(5));
}

// An exactly zero U(3, 3): INFO 3 and A as it was.
TYPED_TEST(LuDrvInverse, SingularFactorLeavesTheFactors) {
    using T = TypeParam;
    Mat<T> a = qv::testing::random_matrix<T>(4, 4, 30);
    a(2, 2) = T(0);
    const Mat<T> a0 = a;
    const int ipiv[4] = {1, 2, 3, 4};
    std::vector<T> work(4 * 64);
    EXPECT_EQ(getri<T>(4, a.data(), a.ld, ipiv, work.data(), int(work.size())), 3);
    EXPECT_EQ(a.v, a0.v);
}

// With the table's block size set to 1 every call is unblocked and the
// query answers max(1, N); pivots outside 1..N are skipped, not followed.
TYPED_TEST(LuDrvInverse, TableBlockSizeAndStrayPivots) {
    using T = TypeParam;
    const char* row = qv::testing::is_complex<T> ? "F07AWFN" : "F07AJFN";
    const int ispec = 1, get = 0, set = 1;
    int saved = 0, one = 1;
    f07zazn_(&ispec, row, &saved, &get, 7);
    f07zazn_(&ispec, row, &one, &set, 7);
    T work[1];
    T a[1] = {T(2)};
    const int p1[1] = {1};
    EXPECT_EQ(getri<T>(50, a, 50, p1, work, -1), 0);
    EXPECT_EQ(work[0], T(50));
    const Mat<T> g = qv::testing::conditioned<T>(70, 70, 10, Spread::LogRandom, 31);
    Mat<T> inv = g;
    std::vector<int> ipiv;
    factor(inv, ipiv);
    std::vector<T> w(70);
    EXPECT_EQ(getri<T>(70, inv.data(), inv.ld, ipiv.data(), w.data(), 70), 0);
    EXPECT_LT(qv::testing::inverse_ratio(g, inv), 30.0);
    f07zazn_(&ispec, row, &saved, &set, 7);

    Mat<T> d(3, 3);
    for (int i = 0; i < 3; ++i) d(i, i) = T(i + 1.0);
    const int stray[3] = {1000, -5, 3};
    std::vector<T> w3(3);
    EXPECT_EQ(getri<T>(3, d.data(), d.ld, stray, w3.data(), 3), 0);
    EXPECT_EQ(d(1, 1), T(0.5));
}

}  // namespace
