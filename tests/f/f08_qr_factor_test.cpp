// QR one column at a time and the QR engines: residuals of the factors, the
// generated Q and its application against an explicit Q, the engines against
// the vendor's routines, bit for bit, and the argument checks.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f08_qr.h"
#include "qv/vendor_qr.hpp"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;

template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;
template <class T> constexpr char kAdj = is_cplx<T> ? 'C' : 'T';

template <class T> void geqr2(int m, int n, T* a, int lda, T* tau, T* work, int* info) {
    if constexpr (is_cplx<T>) f08aszn_(&m, &n, a, &lda, tau, work, info);
    else f08aezn_(&m, &n, a, &lda, tau, work, info);
}
template <class T> void org2r(int m, int n, int k, T* a, int lda, const T* tau, T* work, int* info) {
    if constexpr (is_cplx<T>) f08atzn_(&m, &n, &k, a, &lda, tau, work, info);
    else f08afzn_(&m, &n, &k, a, &lda, tau, work, info);
}
template <class T>
void orm2r(char side, char trans, int m, int n, int k, T* a, int lda, const T* tau, T* c, int ldc, T* work,
           int* info) {
    if constexpr (is_cplx<T>) f08auzn_(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, work, info, 1, 1);
    else f08agzn_(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, work, info, 1, 1);
}

// ‖A − B‖₁ / (scale·‖A‖₁·ε).
template <class T> double diff_ratio(const Mat<T>& a, const Mat<T>& b, int scale) {
    Mat<T> d(a.m, a.n);
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.m; ++i) d(i, j) = a(i, j) - b(i, j);
    const double na = qv::testing::norm1(a);
    return qv::testing::norm1(d) / (std::max(1, scale) * (na > 0 ? na : 1.0) * kEps);
}

// The upper trapezoid R (min(m, n) by n) of a factorised A.
template <class T> Mat<T> upper_r(const Mat<T>& f) {
    const int k = std::min(f.m, f.n);
    Mat<T> r(k, f.n);
    for (int j = 0; j < f.n; ++j)
        for (int i = 0; i <= std::min(j, k - 1); ++i) r(i, j) = f(i, j);
    return r;
}

// The full m by m Q from the reflectors in the first k columns of f.
template <class T> Mat<T> full_q(const Mat<T>& f, const std::vector<T>& tau, int k) {
    Mat<T> q(f.m, f.m);
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < f.m; ++i) q(i, j) = f(i, j);
    std::vector<T> work(f.m + 1);
    int info = -1;
    org2r<T>(f.m, f.m, k, q.data(), q.ld, tau.data(), work.data(), &info);
    EXPECT_EQ(info, 0);
    return q;
}

template <class T>
class QrUnblocked : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(QrUnblocked, Types);

TYPED_TEST(QrUnblocked, FactorsGenerateAndApply) {
    using T = TypeParam;
    struct Shape {
        int m, n, ld;
    };
    for (const Shape s : {Shape{7, 5, 9}, Shape{5, 7, 5}, Shape{33, 33, 33}, Shape{12, 1, 12}, Shape{1, 4, 3}}) {
        SCOPED_TRACE(std::to_string(s.m) + "x" + std::to_string(s.n));
        const auto a = qv::testing::conditioned<T>(s.m, s.n, 1e3, Spread::Geometric, 7 + s.m);
        Mat<T> f(s.m, s.n, s.ld);
        for (int j = 0; j < s.n; ++j)
            for (int i = 0; i < s.m; ++i) f(i, j) = a(i, j);
        const int k = std::min(s.m, s.n);
        std::vector<T> tau(k), work(s.n + 1);
        int info = -1;
        geqr2<T>(s.m, s.n, f.data(), f.ld, tau.data(), work.data(), &info);
        ASSERT_EQ(info, 0);
        const auto q = full_q(f, tau, k);
        // A = Q R and Q orthonormal.
        Mat<T> qk(s.m, k);
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < s.m; ++i) qk(i, j) = q(i, j);
        EXPECT_LT(diff_ratio(a, qv::testing::multiply('N', qk, 'N', upper_r(f)), s.m), 30.0);
        EXPECT_LT(qv::testing::orth_ratio(q), 30.0);
        // op(Q) C and C op(Q) against the explicit Q, then back.
        for (char side : {'L', 'R'})
            for (char trans : {'N', kAdj<T>}) {
                SCOPED_TRACE((std::string{side, trans}));
                const int cm = side == 'L' ? s.m : 3, cn = side == 'L' ? 4 : s.m;
                auto c = qv::testing::random_matrix<T>(cm, cn, 99);
                const auto want = side == 'L' ? qv::testing::multiply(trans, q, 'N', c)
                                              : qv::testing::multiply('N', c, trans, q);
                std::vector<T> w(std::max(cm, cn));
                auto f2 = f;
                orm2r<T>(side, trans, cm, cn, k, f2.data(), f2.ld, tau.data(), c.data(), c.ld, w.data(), &info);
                ASSERT_EQ(info, 0);
                EXPECT_EQ(f2.v, f.v);  // diagonal restored
                EXPECT_LT(diff_ratio(want, c, s.m), 30.0);
                orm2r<T>(side, trans == 'N' ? kAdj<T> : 'N', cm, cn, k, f2.data(), f2.ld, tau.data(), c.data(),
                         c.ld, w.data(), &info);
                const auto c0 = qv::testing::random_matrix<T>(cm, cn, 99);
                EXPECT_LT(diff_ratio(c0, c, s.m), 30.0);
            }
    }
}

TYPED_TEST(QrUnblocked, EdgeCases) {
    using T = TypeParam;
    int info = -1;
    // M = 1: TAU = 0, A unchanged (the complex diagonal is made real).
    Mat<T> a(1, 3);
    a(0, 0) = T(2), a(0, 1) = T(3), a(0, 2) = T(4);
    const auto a0 = a;
    std::vector<T> tau(1, T(9)), work(4);
    geqr2<T>(1, 3, a.data(), 1, tau.data(), work.data(), &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(tau[0], T(0));
    EXPECT_EQ(a.v, a0.v);
    // M = 0 or N = 0 touch nothing.
    geqr2<T>(0, 3, a.data(), 1, tau.data(), work.data(), &info);
    geqr2<T>(3, 0, a.data(), 3, tau.data(), work.data(), &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(a.v, a0.v);
    // K = 0 generates the first N columns of the unit matrix.
    Mat<T> q(4, 3);
    for (auto& e : q.v) e = T(5);
    org2r<T>(4, 3, 0, q.data(), 4, tau.data(), work.data(), &info);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) EXPECT_EQ(q(i, j), T(i == j ? 1 : 0));
}

TEST(F08aszn, OneByOneComplex) {
    cplx a(3, 4), tau, work;
    const int one = 1;
    int info = -1;
    f08aszn_(&one, &one, &a, &one, &tau, &work, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(a, cplx(-5, 0));
    EXPECT_EQ(tau, cplx(1.6, 0.8));
}

// ---- engines -------------------------------------------------------------------

template <class T> void engine_geqrf(int m, int n, T* a, int lda, T* tau, T* w, int lw, int* info, bool vendor) {
    if constexpr (is_cplx<T>) (vendor ? qv::vendor::zgeqrf(&m, &n, a, &lda, tau, w, &lw, info)
                                      : f08asfn_(&m, &n, a, &lda, tau, w, &lw, info));
    else (vendor ? qv::vendor::dgeqrf(&m, &n, a, &lda, tau, w, &lw, info)
                 : f08aefn_(&m, &n, a, &lda, tau, w, &lw, info));
}
template <class T>
void engine_orgqr(int m, int n, int k, T* a, int lda, const T* tau, T* w, int lw, int* info, bool vendor) {
    if constexpr (is_cplx<T>) (vendor ? qv::vendor::zungqr(&m, &n, &k, a, &lda, tau, w, &lw, info)
                                      : f08atfn_(&m, &n, &k, a, &lda, tau, w, &lw, info));
    else (vendor ? qv::vendor::dorgqr(&m, &n, &k, a, &lda, tau, w, &lw, info)
                 : f08affn_(&m, &n, &k, a, &lda, tau, w, &lw, info));
}
template <class T>
void engine_ormqr(char side, char trans, int m, int n, int k, T* a, int lda, const T* tau, T* c, int ldc, T* w,
                  int lw, int* info, bool vendor) {
    if constexpr (is_cplx<T>)
        (vendor ? qv::vendor::zunmqr(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, w, &lw, info, 1, 1)
                : f08aufn_(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, w, &lw, info, 7, 9));
    else
        (vendor ? qv::vendor::dormqr(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, w, &lw, info, 1, 1)
                : f08agfn_(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, w, &lw, info, 7, 9));
}

TYPED_TEST(QrUnblocked, EnginesAreTheVendorsBitForBit) {
    using T = TypeParam;
    const int m = 150, n = 90, k = n;
    const auto a0 = qv::testing::random_matrix<T>(m, n, 5);
    Mat<T> a[2] = {a0, a0};
    std::vector<T> tau[2] = {std::vector<T>(k), std::vector<T>(k)};
    int info[2];
    // Queries first.
    T q[2];
    for (int v = 0; v < 2; ++v) engine_geqrf<T>(m, n, a[v].data(), m, tau[v].data(), &q[v], -1, &info[v], v);
    EXPECT_EQ(q[0], q[1]);
    const int lw = static_cast<int>(std::real(q[0]));
    for (int v = 0; v < 2; ++v) {
        std::vector<T> w(lw);
        engine_geqrf<T>(m, n, a[v].data(), m, tau[v].data(), w.data(), lw, &info[v], v);
        EXPECT_EQ(info[v], 0);
    }
    EXPECT_EQ(a[0].v, a[1].v);
    EXPECT_EQ(tau[0], tau[1]);
    // Multiply, from both sides, both ways.
    for (char side : {'L', 'R'})
        for (char trans : {'N', kAdj<T>}) {
            const int cm = side == 'L' ? m : 20, cn = side == 'L' ? 20 : m;
            Mat<T> c[2] = {qv::testing::random_matrix<T>(cm, cn, 6), qv::testing::random_matrix<T>(cm, cn, 6)};
            for (int v = 0; v < 2; ++v) {
                engine_ormqr<T>(side, trans, cm, cn, k, a[v].data(), m, tau[v].data(), c[v].data(), c[v].ld, &q[v],
                                -1, &info[v], v);
                const int lwq = static_cast<int>(std::real(q[v]));
                std::vector<T> w(lwq);
                engine_ormqr<T>(side, trans, cm, cn, k, a[v].data(), m, tau[v].data(), c[v].data(), c[v].ld,
                                w.data(), lwq, &info[v], v);
            }
            EXPECT_EQ(q[0], q[1]);
            EXPECT_EQ(c[0].v, c[1].v);
        }
    // Generate Q.
    for (int v = 0; v < 2; ++v) {
        engine_orgqr<T>(m, n, k, a[v].data(), m, tau[v].data(), &q[v], -1, &info[v], v);
        const int lwq = static_cast<int>(std::real(q[v]));
        std::vector<T> w(lwq);
        engine_orgqr<T>(m, n, k, a[v].data(), m, tau[v].data(), w.data(), lwq, &info[v], v);
    }
    EXPECT_EQ(q[0], q[1]);
    EXPECT_EQ(a[0].v, a[1].v);
    // A bad argument comes back as the vendor's INFO.
    for (int v = 0; v < 2; ++v) engine_geqrf<T>(m, n, a[v].data(), m - 1, tau[v].data(), &q[v], 1, &info[v], v);
    EXPECT_EQ(info[0], info[1]);
}

// ---- argument checks -------------------------------------------------------------

struct BadCall {
    const char* routine;
    char side, trans;
    int m, n, k, lda, ldc, info;
};
constexpr BadCall kBad[] = {
    {"geqr2", 'L', 'N', -1, 2, 0, 1, 1, -1},  {"geqr2", 'L', 'N', 2, -1, 0, 2, 1, -2},
    {"geqr2", 'L', 'N', 3, 2, 0, 2, 1, -4},   {"geqr2", 'L', 'N', 0, 2, 0, 0, 1, -4},
    {"org2r", 'L', 'N', -1, 0, 0, 1, 1, -1},  {"org2r", 'L', 'N', 2, 3, 0, 2, 1, -2},
    {"org2r", 'L', 'N', 3, 2, 3, 3, 1, -3},   {"org2r", 'L', 'N', 3, 2, -1, 3, 1, -3},
    {"org2r", 'L', 'N', 3, 2, 1, 2, 1, -5},   {"orm2r", 'X', 'Z', -1, 1, 1, 1, 1, -1},
    {"orm2r", 'L', 'Z', 2, 2, 1, 2, 2, -2},   {"orm2r", 'L', 'N', -1, 2, 1, 2, 2, -3},
    {"orm2r", 'R', 'N', 2, -1, 1, 2, 2, -4},  {"orm2r", 'L', 'N', 2, 3, 3, 2, 2, -5},
    {"orm2r", 'R', 'N', 2, 3, 4, 3, 2, -5},   {"orm2r", 'R', 'N', 2, 3, 1, 2, 2, -7},
    {"orm2r", 'L', 'N', 3, 2, 1, 3, 2, -10},
};

TYPED_TEST(QrUnblocked, BadArgumentsInCheckOrder) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    for (const BadCall& c : kBad) {
        SCOPED_TRACE(std::string(c.routine) + " " + std::to_string(c.info));
        std::vector<T> a(16, T(7)), tau(4, T(7)), cc(16, T(7)), w(8, T(7));
        int info = 0;
        const std::string r = c.routine;
        if (r == "geqr2") geqr2<T>(c.m, c.n, a.data(), c.lda, tau.data(), w.data(), &info);
        else if (r == "org2r") org2r<T>(c.m, c.n, c.k, a.data(), c.lda, tau.data(), w.data(), &info);
        else orm2r<T>(c.side, c.trans, c.m, c.n, c.k, a.data(), c.lda, tau.data(), cc.data(), c.ldc, w.data(), &info);
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(a[0], T(7));
        EXPECT_EQ(cc[0], T(7));
        EXPECT_EQ(w[0], T(7));
    }
    // The transposition each field accepts: 'T' real, 'C' complex.
    std::vector<T> a(4, T(1)), tau(2), cc(4), w(4);
    int info = 0;
    orm2r<T>('L', is_cplx<T> ? 'T' : 'C', 2, 2, 1, a.data(), 2, tau.data(), cc.data(), 2, w.data(), &info);
    EXPECT_EQ(info, -2);
}

TEST(QrUnblockedDeathTest, ReporterNamesTheRoutine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int m = 3, n = 2, lda = 2;
    double a[6] = {}, tau[2], w[2];
    int info;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08aezn_(&m, &n, a, &lda, tau, w, &info);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08AEZ/DGEQR2 parameter number  4 had an illegal value");
    cplx z[6] = {}, zt[2], zw[2];
    const int k = 1, ldc = 3;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08auzn_("L", "T", &m, &n, &k, z, &ldc, zt, z, &ldc, zw, &info, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08AUZ/ZUNM2R parameter number  2 had an illegal value");
}

}  // namespace
