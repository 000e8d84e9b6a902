// Condition estimation from LU factors (both precisions), equilibration and
// its appliers, and iterative refinement (the own kernels and the engines):
// estimates against exactly computed condition numbers, error bounds against
// true errors, the Parts' edge cases and bad arguments in the order of the
// checks.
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

template <class T> using dbl_t = std::conditional_t<qv::testing::is_complex<T>, cplx, double>;
template <class T> using real = qv::testing::real_t<T>;

template <class T>
void factor(Mat<T>& a, std::vector<int>& ipiv) {
    ipiv.assign(a.n, 0);
    int info = -1;
    if constexpr (std::is_same_v<T, double>) f07adf_(&a.m, &a.n, a.data(), &a.ld, ipiv.data(), &info);
    else if constexpr (std::is_same_v<T, cplx>) f07arf_(&a.m, &a.n, a.data(), &a.ld, ipiv.data(), &info);
    else if constexpr (std::is_same_v<T, float>) f07aden_(&a.m, &a.n, a.data(), &a.ld, ipiv.data(), &info);
    else f07aren_(&a.m, &a.n, a.data(), &a.ld, ipiv.data(), &info);
    ASSERT_EQ(info, 0);
}

// Calls the condition estimator of T with workspaces of the Part's sizes.
template <class T>
int gecon(const char* norm, int n, const T* a, int lda, real<T> anorm, real<T>* rcond) {
    int info = -99;
    std::vector<T> work(4 * std::max(n, 1));
    std::vector<int> iwork(std::max(n, 1));
    std::vector<real<T>> rwork(2 * std::max(n, 1));
    if constexpr (std::is_same_v<T, double>)
        f07agf_(norm, &n, a, &lda, &anorm, rcond, work.data(), iwork.data(), &info, 1);
    else if constexpr (std::is_same_v<T, cplx>)
        f07auf_(norm, &n, a, &lda, &anorm, rcond, work.data(), rwork.data(), &info, 1);
    else if constexpr (std::is_same_v<T, float>)
        f07agen_(norm, &n, a, &lda, &anorm, rcond, work.data(), iwork.data(), &info, 1);
    else
        f07auen_(norm, &n, a, &lda, &anorm, rcond, work.data(), rwork.data(), &info, 1);
    return info;
}

// The exact inverse of a (in double precision, by solving with the identity).
template <class D>
Mat<D> inverse_of(const Mat<D>& a) {
    const int n = a.n;
    Mat<D> lu = a, x(n, n);
    for (int i = 0; i < n; ++i) x(i, i) = D(1);
    std::vector<int> ipiv(n);
    int info = -1;
    if constexpr (std::is_same_v<D, double>) f07aaf_(&n, &n, lu.data(), &lu.ld, ipiv.data(), x.data(), &x.ld, &info);
    else f07anf_(&n, &n, lu.data(), &lu.ld, ipiv.data(), x.data(), &x.ld, &info);
    EXPECT_EQ(info, 0);
    return x;
}

template <class T>
class LuDrvCond : public ::testing::Test {};
using AllTypes = ::testing::Types<double, cplx, float, cplxf>;
TYPED_TEST_SUITE(LuDrvCond, AllTypes);

// The estimate never exceeds the true norm of the inverse, so RCOND is at
// least the exact reciprocal condition number; on small matrices the
// estimator is exact or close to it.
TYPED_TEST(LuDrvCond, RcondAgainstTheExactConditionNumber) {
    using T = TypeParam;
    using D = dbl_t<T>;
    const bool single = std::is_same_v<real<T>, float>;
    for (int n : {1, 4, 12}) {
        for (double cond : {1e1, 1e3, single ? 1e5 : 1e9}) {
            const Mat<T> a = qv::testing::conditioned<T>(n, n, cond, Spread::LogRandom, 7 * n + int(std::log10(cond)));
            Mat<D> ad(n, n);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) ad(i, j) = D(a(i, j));
            const Mat<D> inv = inverse_of(ad);
            Mat<T> lu = a;
            std::vector<int> ipiv;
            factor(lu, ipiv);
            for (const char* norm : {"1", "O", "I", "i"}) {
                SCOPED_TRACE(::testing::Message() << "n " << n << " cond " << cond << " norm " << norm);
                const bool one = norm[0] != 'I' && norm[0] != 'i';
                const double anorm = one ? qv::testing::norm1(ad) : qv::testing::norm_inf(ad);
                const double exact = 1.0 / (anorm * (one ? qv::testing::norm1(inv) : qv::testing::norm_inf(inv)));
                real<T> rcond = -1;
                ASSERT_EQ(gecon<T>(norm, n, lu.data(), lu.ld, static_cast<real<T>>(anorm), &rcond), 0);
                const double tol = single ? 1e-2 : 1e-6;
                EXPECT_GE(rcond, exact * (1 - tol));
                EXPECT_LE(rcond, 10 * exact);
            }
        }
    }
}

TYPED_TEST(LuDrvCond, EdgeCases) {
    using T = TypeParam;
    using R = real<T>;
    T a[9] = {T(1), T(0), T(0), T(0), T(1), T(0), T(0), T(0), T(1)};
    R rcond = -1;
    EXPECT_EQ(gecon<T>("1", 0, a, 1, R(5), &rcond), 0);
    EXPECT_EQ(rcond, R(1));
    for (const char* norm : {"1", "I", "o"}) {  // the identity's factors
        EXPECT_EQ(gecon<T>(norm, 3, a, 3, R(1), &rcond), 0);
        EXPECT_EQ(rcond, R(1));
    }
    EXPECT_EQ(gecon<T>("1", 3, a, 3, R(0), &rcond), 0);
    EXPECT_EQ(rcond, R(0));
    a[4] = T(0);  // U(2, 2) = 0
    EXPECT_EQ(gecon<T>("I", 3, a, 3, R(1), &rcond), 0);
    EXPECT_EQ(rcond, R(0));
}

TYPED_TEST(LuDrvCond, BadArgumentsInCheckOrder) {
    using T = TypeParam;
    using R = real<T>;
    qv::testing::reporter_silent();
    T a[4] = {T(1), T(0), T(0), T(1)};
    R rcond = 7;
    EXPECT_EQ(gecon<T>("F", -1, a, 0, R(-1), &rcond), -1);
    EXPECT_EQ(gecon<T>("1", -1, a, 0, R(-1), &rcond), -2);
    EXPECT_EQ(gecon<T>("I", 2, a, 1, R(-1), &rcond), -4);
    EXPECT_EQ(gecon<T>("O", 0, a, 1, R(-1), &rcond), -5);  // also for N = 0
    EXPECT_EQ(rcond, R(7));
}

// ---- equilibration ------------------------------------------------------------

template <class T>
int geequ(int m, int n, const T* a, int lda, double* r, double* c, double* rc, double* cc, double* amax) {
    int info = -99;
    if constexpr (std::is_same_v<T, double>) f07aff_(&m, &n, a, &lda, r, c, rc, cc, amax, &info);
    else f07atf_(&m, &n, a, &lda, r, c, rc, cc, amax, &info);
    return info;
}
template <class T>
char laqge(int m, int n, T* a, int lda, const double* r, const double* c, double rc, double cc, double amax) {
    char equed = '?';
    if constexpr (std::is_same_v<T, double>) f07abzn_(&m, &n, a, &lda, r, c, &rc, &cc, &amax, &equed, 1);
    else f07apzn_(&m, &n, a, &lda, r, c, &rc, &cc, &amax, &equed, 1);
    return equed;
}

template <class T>
class LuDrvEquil : public ::testing::Test {};
using DoubleTypes = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(LuDrvEquil, DoubleTypes);

TYPED_TEST(LuDrvEquil, FactorsOfGradedMatricesEquilibrate) {
    using T = TypeParam;
    const int m = 9, n = 7;
    const Mat<T> a = qv::testing::graded<T>(m, n, 1e-12, 1e-6, 3);
    std::vector<double> r(m), c(n);
    double rc, cc, amax;
    ASSERT_EQ(geequ<T>(m, n, a.data(), a.ld, r.data(), c.data(), &rc, &cc, &amax), 0);
    EXPECT_LT(rc, 1e-10);
    // Every row and column of diag(R)·A·diag(C) has largest measure in
    // (1/2, 1] (the row maxima are exactly 1 before the column scaling,
    // the columns' exactly 1 after it, up to rounding).
    for (int i = 0; i < m; ++i) {
        double rmax = 0;
        for (int j = 0; j < n; ++j)
            rmax = std::max(rmax, r[i] * c[j] * (std::fabs(std::real(a(i, j))) + std::fabs(std::imag(a(i, j)))));
        EXPECT_GT(rmax, 1e-3);
        EXPECT_LE(rmax, 1 + 1e-15);
    }
    for (int j = 0; j < n; ++j) {
        double cmax = 0;
        for (int i = 0; i < m; ++i)
            cmax = std::max(cmax, r[i] * c[j] * (std::fabs(std::real(a(i, j))) + std::fabs(std::imag(a(i, j)))));
        EXPECT_NEAR(cmax, 1.0, 1e-15);
    }
    Mat<T> s = a;
    const char equed = laqge<T>(m, n, s.data(), s.ld, r.data(), c.data(), rc, cc, amax);
    EXPECT_EQ(equed, cc < 0.1 ? 'B' : 'R');
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) {
            const double f = equed == 'B' ? r[i] * c[j] : r[i];
            if constexpr (qv::testing::is_complex<T>) EXPECT_EQ(s(i, j), T(f * a(i, j).real(), f * a(i, j).imag()));
            else EXPECT_EQ(s(i, j), f * a(i, j));
        }
}

TYPED_TEST(LuDrvEquil, PartEdgeCases) {
    using T = TypeParam;
    double r[3] = {-5, -5, -5}, c[3] = {-5, -5, -5}, rc = -1, cc = -1, amax = -1;
    T a[9] = {T(1), T(0), T(0), T(0), T(1), T(0), T(0), T(0), T(1)};
    // Empty: ROWCND = COLCND = 1, AMAX = 0, R and C untouched.
    EXPECT_EQ(geequ<T>(0, 3, a, 1, r, c, &rc, &cc, &amax), 0);
    EXPECT_EQ(rc, 1.0);
    EXPECT_EQ(cc, 1.0);
    EXPECT_EQ(amax, 0.0);
    EXPECT_EQ(r[0], -5.0);
    // The identity: all ones, and the applier leaves it alone.
    EXPECT_EQ(geequ<T>(3, 3, a, 3, r, c, &rc, &cc, &amax), 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r[k], 1.0);
        EXPECT_EQ(c[k], 1.0);
    }
    EXPECT_EQ(rc, 1.0);
    EXPECT_EQ(cc, 1.0);
    EXPECT_EQ(amax, 1.0);
    EXPECT_EQ(laqge<T>(3, 3, a, 3, r, c, rc, cc, amax), 'N');
    // A zero second row: INFO 2, R the row maxima.
    T z[9] = {T(2), T(0), T(1), T(3), T(0), T(1), T(4), T(0), T(1)};
    EXPECT_EQ(geequ<T>(3, 3, z, 3, r, c, &rc, &cc, &amax), 2);
    EXPECT_EQ(r[0], 4.0);
    EXPECT_EQ(r[1], 0.0);
    EXPECT_EQ(amax, 4.0);
    // 2 by 3 with a zero third column: INFO 2 + 3, R inverted.
    T w[6] = {T(2), T(4), T(1), T(8), T(0), T(0)};
    rc = -1;
    EXPECT_EQ(geequ<T>(2, 3, w, 2, r, c, &rc, &cc, &amax), 5);
    EXPECT_EQ(r[0], 0.5);
    EXPECT_EQ(r[1], 0.125);
    EXPECT_EQ(rc, 0.25);
    // A row of subnormals: factor 1/s, ROWCND from s.
    const double s = 0x1p-1022 * (1 + 0x1p-52);
    T sub[4] = {T(1e-310), T(1), T(1e-311), T(1)};
    EXPECT_EQ(geequ<T>(2, 2, sub, 2, r, c, &rc, &cc, &amax), 0);
    EXPECT_EQ(r[0], 1 / s);
    EXPECT_EQ(rc, s);
    // A NaN never replaces a running maximum.
    T nan[4] = {T(2), T(std::numeric_limits<double>::quiet_NaN()), T(1), T(4)};
    EXPECT_EQ(geequ<T>(2, 2, nan, 2, r, c, &rc, &cc, &amax), 0);
    EXPECT_EQ(r[0], 0.5);
    EXPECT_EQ(r[1], 0.25);
    EXPECT_EQ(amax, 4.0);
}

TEST(LuDrvEquilComplex, MeasureIsTheSumOfTheParts) {
    const cplx a[1] = {cplx(3, -4)};
    double r, c, rc, cc, amax;
    EXPECT_EQ(geequ<cplx>(1, 1, a, 1, &r, &c, &rc, &cc, &amax), 0);
    EXPECT_EQ(amax, 7.0);
    EXPECT_EQ(r, 1 / 7.0);
}

TYPED_TEST(LuDrvEquil, ApplierThresholds) {
    using T = TypeParam;
    const double r[2] = {2, 4}, c[2] = {8, 16};
    struct Case {
        double rc, cc, amax;
        int m;
        char equed;
    };
    const Case cases[] = {
        {0.1, 0.1, 1.0, 2, 'N'},      // both exactly at the threshold
        {0.1, 0.05, 1.0, 2, 'C'},
        {0.05, 0.1, 1.0, 2, 'R'},
        {0.05, 0.05, 1.0, 2, 'B'},
        {1.0, 1.0, 1e300, 2, 'R'},    // AMAX beyond the upper bound
        {1.0, 0.01, 1e-300, 2, 'B'},  // and below the lower one
        {0.0, 0.0, 1.0, 0, 'N'},      // M = 0
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.equed);
        T a[4] = {T(1), T(1), T(1), T(1)};
        EXPECT_EQ(laqge<T>(k.m, 2, a, 2, r, c, k.rc, k.cc, k.amax), k.equed);
        const double want_00 = k.equed == 'N' ? 1 : k.equed == 'C' ? 8 : k.equed == 'R' ? 2 : 16;
        EXPECT_EQ(a[0], T(want_00));
        const double want_11 = k.equed == 'N' ? 1 : k.equed == 'C' ? 16 : k.equed == 'R' ? 4 : 64;
        EXPECT_EQ(a[3], T(want_11));
    }
}

TEST(LuDrvEquilArgs, BadArguments) {
    qv::testing::reporter_silent();
    double a[4] = {1, 2, 3, 4}, r[2], c[2], rc, cc, amax;
    EXPECT_EQ(geequ<double>(-1, -1, a, 0, r, c, &rc, &cc, &amax), -1);
    EXPECT_EQ(geequ<double>(2, -1, a, 0, r, c, &rc, &cc, &amax), -2);
    EXPECT_EQ(geequ<double>(0, 2, a, 0, r, c, &rc, &cc, &amax), -4);
    const cplx z[4] = {};
    EXPECT_EQ(geequ<cplx>(3, 2, z, 2, r, c, &rc, &cc, &amax), -4);
}

// ---- iterative refinement -----------------------------------------------------

// The own kernel (own = true) or the engine of T.
template <class T>
int gerfs(bool own, const char* trans, int n, int nrhs, const Mat<T>& a, const Mat<T>& af, const int* ipiv,
          const Mat<T>& b, Mat<T>& x, double* ferr, double* berr) {
    int info = -99;
    std::vector<T> work(3 * std::max(n, 1));
    std::vector<int> iwork(std::max(n, 1));
    std::vector<double> rwork(std::max(n, 1));
    auto fn = std::is_same_v<T, double> ? (own ? f07ahzn_ : f07ahf_) : nullptr;
    auto zfn = std::is_same_v<T, cplx> ? (own ? f07avzn_ : f07avf_) : nullptr;
    if constexpr (std::is_same_v<T, double>)
        fn(trans, &n, &nrhs, a.data(), &a.ld, af.data(), &af.ld, ipiv, b.data(), &b.ld, x.data(), &x.ld, ferr, berr,
           work.data(), iwork.data(), &info, 1);
    else
        zfn(trans, &n, &nrhs, a.data(), &a.ld, af.data(), &af.ld, ipiv, b.data(), &b.ld, x.data(), &x.ld, ferr, berr,
            work.data(), rwork.data(), &info, 1);
    return info;
}

template <class T>
class LuDrvRefine : public ::testing::Test {};
TYPED_TEST_SUITE(LuDrvRefine, DoubleTypes);

// A perturbed solution is refined to a backward error of order ε, and the
// forward bound covers the true error; the own kernels and the engines
// agree to within the estimator's spread.
TYPED_TEST(LuDrvRefine, BoundsCoverTheTrueErrorForEveryTrans) {
    using T = TypeParam;
    const int n = 40, nrhs = 3;
    const Mat<T> a = qv::testing::conditioned<T>(n, n, 1e6, Spread::LogRandom, 21);
    Mat<T> af = a;
    std::vector<int> ipiv;
    factor(af, ipiv);
    const Mat<T> xtrue = qv::testing::random_matrix<T>(n, nrhs, 22);
    for (const char* trans : {"N", "T", "C", "t"}) {
        const char op = qv::testing::is_complex<T> ? char(std::toupper(trans[0])) : (trans[0] == 'N' ? 'N' : 'T');
        const Mat<T> b = qv::testing::multiply(op, a, 'N', xtrue);
        for (bool own : {true, false}) {
            SCOPED_TRACE(::testing::Message() << trans << (own ? " own" : " engine"));
            Mat<T> x = xtrue;
            for (int j = 0; j < nrhs; ++j)
                for (int i = 0; i < n; ++i) x(i, j) = x(i, j) * (1.0 + 1e-7 * ((i + j) % 3 - 1));
            std::vector<double> ferr(nrhs, -1), berr(nrhs, -1);
            ASSERT_EQ(gerfs<T>(own, trans, n, nrhs, a, af, ipiv.data(), b, x, ferr.data(), berr.data()), 0);
            for (int j = 0; j < nrhs; ++j) {
                double err = 0, size = 0;
                for (int i = 0; i < n; ++i) {
                    err = std::max(err, double(std::abs(x(i, j) - xtrue(i, j))));
                    size = std::max(size, double(std::abs(x(i, j))));
                }
                EXPECT_LE(berr[j], 4 * 0x1p-53);
                EXPECT_GE(ferr[j], err / size);
                EXPECT_LE(ferr[j], 1e-6);
            }
        }
    }
}

TYPED_TEST(LuDrvRefine, PartEdgeCases) {
    using T = TypeParam;
    const int n = 3;
    Mat<T> a(n, n);
    for (int i = 0; i < n; ++i) a(i, i) = T(1);
    const Mat<T> af = a;
    const int ipiv[3] = {1, 2, 3};
    // N = 0: three zeros each, X not touched.
    Mat<T> e(1, 3), ex(1, 3);
    ex.v.assign(3, T(5));
    double ferr[3] = {-1, -1, -1}, berr[3] = {-1, -1, -1};
    Mat<T> a0(1, 1);
    EXPECT_EQ(gerfs<T>(true, "N", 0, 3, a0, a0, ipiv, e, ex, ferr, berr), 0);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(ferr[j], 0.0);
        EXPECT_EQ(berr[j], 0.0);
        EXPECT_EQ(ex.v[j], T(5));
    }
    // An exact solution: BERR 0, no step, X unchanged; a zero column of B and
    // X: every denominator zero, BERR 0 and FERR not normalised.
    Mat<T> b(n, 2), x(n, 2);
    for (int i = 0; i < n; ++i) b(i, 0) = x(i, 0) = T(i + 1.0);
    EXPECT_EQ(gerfs<T>(true, "N", n, 2, a, af, ipiv, b, x, ferr, berr), 0);
    EXPECT_EQ(berr[0], 0.0);
    EXPECT_EQ(berr[1], 0.0);
    for (int i = 0; i < n; ++i) EXPECT_EQ(x(i, 0), T(i + 1.0));
    // The bound vector is (N+1)ε times the denominators |b| + |A||x| = 2|b|;
    // the norm of the identity times it, normalised by max|x| = 3.
    EXPECT_EQ(ferr[0], 4 * 0x1p-53 * 2 * 3 / 3);
    EXPECT_EQ(ferr[1], 0.0);
}

TEST(LuDrvRefineArgs, BadArgumentsInCheckOrder) {
    qv::testing::reporter_silent();
    struct Bad {
        const char* trans;
        int n, nrhs, lda, ldaf, ldb, ldx, info;
    };
    const Bad bad[] = {
        {"X", -1, -1, 0, 0, 0, 0, -1}, {"n", -1, -1, 0, 0, 0, 0, -2}, {"c", 2, -1, 0, 0, 0, 0, -3},
        {"T", 2, 1, 1, 0, 0, 0, -5},   {"N", 2, 1, 2, 1, 0, 0, -7},   {"N", 2, 1, 2, 2, 1, 0, -10},
        {"N", 2, 1, 2, 2, 2, 1, -12},
    };
    for (const Bad& k : bad) {
        SCOPED_TRACE(k.info);
        double a[4] = {}, w[6], f[1], be[1];
        int ipiv[2] = {1, 2}, iw[2], info = 0;
        cplx z[4] = {}, zw[4];
        double rw[2];
        f07ahzn_(k.trans, &k.n, &k.nrhs, a, &k.lda, a, &k.ldaf, ipiv, a, &k.ldb, a, &k.ldx, f, be, w, iw, &info, 1);
        EXPECT_EQ(info, k.info);
        f07avzn_(k.trans, &k.n, &k.nrhs, z, &k.lda, z, &k.ldaf, ipiv, z, &k.ldb, z, &k.ldx, f, be, zw, rw, &info, 1);
        EXPECT_EQ(info, k.info);
    }
}

}  // namespace
