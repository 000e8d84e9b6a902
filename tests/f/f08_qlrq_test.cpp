// QL and RQ factorisations, forming Q and multiplying by it, real and
// complex: the factors reproduce A, the formed Q is orthonormal, all four
// products against an explicit Q, agreement with the vendor's routines, the
// blocked against the unblocked path, the workspace answers and the checks.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_lu.h"
#include "qorvex/f08_qlrq.h"
#include "qv/vendor_qlrq.hpp"

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;

template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;
template <class T> constexpr char kAdj = is_cplx<T> ? 'C' : 'T';

// One call shape per operation, real or complex, ours or the vendor's.
template <class T> void geqlf(bool rq, int m, int n, T* a, int lda, T* tau, T* w, int lw, int* info) {
    if constexpr (is_cplx<T>) (rq ? f08cvfn_ : f08csfn_)(&m, &n, a, &lda, tau, w, &lw, info);
    else (rq ? f08chfn_ : f08cefn_)(&m, &n, a, &lda, tau, w, &lw, info);
}
template <class T> void geql2(bool rq, int m, int n, T* a, int lda, T* tau, T* w, int* info) {
    if constexpr (is_cplx<T>) (rq ? f08cvyn_ : f08cszn_)(&m, &n, a, &lda, tau, w, info);
    else (rq ? f08chyn_ : f08cezn_)(&m, &n, a, &lda, tau, w, info);
}
template <class T> void vendor_geqlf(bool rq, int m, int n, T* a, int lda, T* tau, T* w, int lw, int* info) {
    if constexpr (is_cplx<T>) (rq ? qv::vendor::zgerqf : qv::vendor::zgeqlf)(&m, &n, a, &lda, tau, w, &lw, info);
    else (rq ? qv::vendor::dgerqf : qv::vendor::dgeqlf)(&m, &n, a, &lda, tau, w, &lw, info);
}
template <class T> void orgql(bool rq, int m, int n, int k, T* a, int lda, const T* tau, T* w, int lw, int* info) {
    if constexpr (is_cplx<T>) (rq ? f08cwfn_ : f08ctfn_)(&m, &n, &k, a, &lda, tau, w, &lw, info);
    else (rq ? f08cjfn_ : f08cffn_)(&m, &n, &k, a, &lda, tau, w, &lw, info);
}
template <class T> void org2l(bool rq, int m, int n, int k, T* a, int lda, const T* tau, T* w, int* info) {
    if constexpr (is_cplx<T>) (rq ? f08cwzn_ : f08ctzn_)(&m, &n, &k, a, &lda, tau, w, info);
    else (rq ? f08yfyn_ : f08cfzn_)(&m, &n, &k, a, &lda, tau, w, info);
}
template <class T>
void ormql(bool rq, char side, char trans, int m, int n, int k, T* a, int lda, const T* tau, T* c, int ldc, T* w,
           int lw, int* info) {
    if constexpr (is_cplx<T>)
        (rq ? f08cxfn_ : f08cufn_)(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, w, &lw, info, 1, 1);
    else (rq ? f08ckfn_ : f08cgfn_)(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, w, &lw, info, 1, 1);
}
template <class T>
void orm2l(bool rq, char side, char trans, int m, int n, int k, T* a, int lda, const T* tau, T* c, int ldc, T* w,
           int* info) {
    if constexpr (is_cplx<T>)
        (rq ? f08cxyn_ : f08cuzn_)(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, w, info, 1, 1);
    else (rq ? f08ckyn_ : f08cgzn_)(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, w, info, 1, 1);
}

template <class T> double diff_ratio(const Mat<T>& a, const Mat<T>& b, int scale) {
    Mat<T> d(a.m, a.n);
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.m; ++i) d(i, j) = a(i, j) - b(i, j);
    const double na = qv::testing::norm1(a);
    return qv::testing::norm1(d) / (std::max(1, scale) * (na > 0 ? na : 1.0) * kEps);
}
template <class T> double max_diff(const Mat<T>& a, const Mat<T>& b) {
    double d = 0;
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.m; ++i) d = std::max(d, std::abs(a(i, j) - b(i, j)));
    return d;
}
template <class T> Mat<T> adjoint(const Mat<T>& a) {
    Mat<T> t(a.n, a.m);
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.m; ++i) {
            if constexpr (is_cplx<T>) t(j, i) = std::conj(a(i, j));
            else t(j, i) = a(i, j);
        }
    return t;
}

constexpr const char* kCodes[] = {"F08CEFN", "F08CFFN", "F08CGFN", "F08CHFN", "F08CJFN", "F08CKFN",
                                  "F08CSFN", "F08CTFN", "F08CUFN", "F08CVFN", "F08CWFN", "F08CXFN"};

// Sets the QL/RQ rows of the tuning table (block size, minimum block size,
// crossover) for the lifetime of the object and restores them after.
class Tuning {
public:
    Tuning(int nb, int nbmin, int nx) {
        for (const char* code : kCodes)
            for (int ispec = 1; ispec <= 3; ++ispec) {
                int v = 0;
                const int get = 0, set = 1;
                f07zazn_(&ispec, code, &v, &get, 7);
                saved_.push_back(v);
                int nv = ispec == 1 ? nb : ispec == 2 ? nbmin : nx;
                f07zazn_(&ispec, code, &nv, &set, 7);
            }
    }
    ~Tuning() {
        std::size_t i = 0;
        for (const char* code : kCodes)
            for (int ispec = 1; ispec <= 3; ++ispec) {
                const int set = 1;
                f07zazn_(&ispec, code, &saved_[i++], &set, 7);
            }
    }

private:
    std::vector<int> saved_;
};

template <class T>
class QlRq : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(QlRq, Types);

// Factorise (blocked, unblocked and the vendor's), form Q (blocked and
// unblocked), rebuild A, and apply the full Q in the four ways.
template <class T>
void check(bool rq, int m, int n, int ld) {
    SCOPED_TRACE(std::string(rq ? "RQ " : "QL ") + std::to_string(m) + "x" + std::to_string(n));
    const auto a = qv::testing::conditioned<T>(m, n, 1e3, qv::testing::Spread::Geometric, 5 + m + 2 * n);
    const int k = std::min(m, n);
    Mat<T> f(m, n, ld), fu(m, n, ld), fv(m, n, ld);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) f(i, j) = fu(i, j) = fv(i, j) = a(i, j);
    std::vector<T> tau(k), tauu(k), tauv(k), work(static_cast<std::size_t>(std::max(m, n)) * 64);
    const int lw = static_cast<int>(work.size());
    int info = -1;
    geqlf<T>(rq, m, n, f.data(), ld, tau.data(), work.data(), lw, &info);
    ASSERT_EQ(info, 0);
    geqlf<T>(rq, m, n, fu.data(), ld, tauu.data(), work.data(), std::max(1, rq ? m : n), &info);  // unblocked
    ASSERT_EQ(info, 0);
    vendor_geqlf<T>(rq, m, n, fv.data(), ld, tauv.data(), work.data(), lw, &info);
    const double tol = 1e3 * kEps * qv::testing::norm_max(a) * std::max(m, n);
    EXPECT_LT(max_diff(f, fu), tol);
    EXPECT_LT(max_diff(f, fv), tol);
    for (int i = 0; i < k; ++i) EXPECT_LT(std::abs(tau[i] - tauv[i]), 1e3 * kEps * std::max(m, n));
    // The explicit factor: QL the last k columns (m by k), RQ the last k rows
    // (k by n); blocked and unblocked forming agree.
    const int qm = rq ? k : m, qn = rq ? n : k;
    Mat<T> q(qm, qn), qu;
    for (int j = 0; j < qn; ++j)
        for (int i = 0; i < qm; ++i) q(i, j) = rq ? f(m - k + i, j) : f(i, n - k + j);
    qu = q;
    orgql<T>(rq, qm, qn, k, q.data(), q.ld, tau.data(), work.data(), lw, &info);
    ASSERT_EQ(info, 0);
    org2l<T>(rq, qm, qn, k, qu.data(), qu.ld, tau.data(), work.data(), &info);
    EXPECT_LT(max_diff(q, qu), 1e3 * kEps);
    EXPECT_LT(qv::testing::orth_ratio(rq ? adjoint(q) : q), 30.0);
    // A = Q L (L k by n, zero above the (n-k)-th superdiagonal) or A = R Q (R
    // m by k, zero below the (m-k)-th subdiagonal).
    if (rq) {
        Mat<T> r(m, k);
        for (int j = 0; j < k; ++j)
            for (int i = 0; i <= std::min(m - 1, m - k + j); ++i) r(i, j) = f(i, n - k + j);
        EXPECT_LT(diff_ratio(a, qv::testing::multiply('N', r, 'N', q), n), 30.0);
    } else {
        Mat<T> l(k, n);
        for (int j = 0; j < n; ++j)
            for (int i = std::max(0, j - (n - k)); i < k; ++i) l(i, j) = f(m - k + i, j);
        EXPECT_LT(diff_ratio(a, qv::testing::multiply('N', q, 'N', l), m), 30.0);
    }
    // The full Q of order nq (m for QL, n for RQ), and the reflectors in the
    // layout the multiplications read.
    const int nq = rq ? n : m;
    Mat<T> qf(nq, nq);
    for (int j = 0; j < nq; ++j)
        for (int i = 0; i < nq; ++i) {
            if (rq && i >= nq - k) qf(i, j) = f(m - k + (i - (nq - k)), j);
            if (!rq && j >= nq - k) qf(i, j) = f(i, n - k + (j - (nq - k)));
        }
    orgql<T>(rq, nq, nq, k, qf.data(), qf.ld, tau.data(), work.data(), lw, &info);
    ASSERT_EQ(info, 0);
    T* refl = rq ? &f(m - k, 0) : &f(0, n - k);
    for (char side : {'L', 'R'})
        for (char trans : {'N', kAdj<T>}) {
            SCOPED_TRACE((std::string{side, trans}));
            const int cm = side == 'L' ? nq : 5, cn = side == 'L' ? 6 : nq;
            auto c = qv::testing::random_matrix<T>(cm, cn, 21), cu = c;
            const auto want = side == 'L' ? qv::testing::multiply(trans, qf, 'N', c)
                                          : qv::testing::multiply('N', c, trans, qf);
            ormql<T>(rq, side, trans, cm, cn, k, refl, ld, tau.data(), c.data(), c.ld, work.data(), lw, &info);
            ASSERT_EQ(info, 0);
            EXPECT_LT(diff_ratio(want, c, nq), 30.0);
            orm2l<T>(rq, side, trans, cm, cn, k, refl, ld, tau.data(), cu.data(), cu.ld, work.data(), &info);
            EXPECT_LT(diff_ratio(want, cu, nq), 30.0);
        }
}

TYPED_TEST(QlRq, BlockedOnOddShapes) {
    Tuning t(5, 2, 0);
    for (bool rq : {false, true}) {
        check<TypeParam>(rq, 23, 31, 25);
        check<TypeParam>(rq, 31, 23, 31);
        check<TypeParam>(rq, 17, 17, 17);
        check<TypeParam>(rq, 1, 9, 1);
        check<TypeParam>(rq, 9, 1, 9);
    }
}

TYPED_TEST(QlRq, TableAsStored) {
    // 150 reflectors: beyond the crossover of 128, blocks of 32; 100 below it.
    for (bool rq : {false, true}) {
        check<TypeParam>(rq, 150, 170, 150);
        check<TypeParam>(rq, 170, 150, 171);
        check<TypeParam>(rq, 100, 60, 100);
    }
}

TYPED_TEST(QlRq, WorkspaceAnswers) {
    using T = TypeParam;
    int info = -1;
    // K > 128: the query says N·32 (QL) or M·32 (RQ); a run with the least
    // LWORK is unblocked, equal to the auxiliary's result, and answers the same.
    for (bool rq : {false, true}) {
        SCOPED_TRACE(rq ? "RQ" : "QL");
        const int m = 200, n = 170, ld = rq ? m : n;
        auto a = qv::testing::random_matrix<T>(m, n, 4), au = a;
        std::vector<T> tau(n), tauu(n), w(ld);
        geqlf<T>(rq, m, n, a.data(), m, tau.data(), w.data(), -1, &info);
        EXPECT_EQ(w[0], T(32.0 * ld));
        EXPECT_EQ(a(3, 3), au(3, 3));
        geqlf<T>(rq, m, n, a.data(), m, tau.data(), w.data(), ld, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(w[0], T(32.0 * ld));
        geql2<T>(rq, m, n, au.data(), m, tauu.data(), w.data(), &info);
        EXPECT_EQ(max_diff(a, au), 0.0);
        // Forming with the least LWORK: unblocked, and WORK(1) = LDWORK·32.
        const int qm = rq ? n : m;
        Mat<T> q(qm, n), qu;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < qm; ++i) q(i, j) = a(rq ? m - n + i : i, j);
        qu = q;
        orgql<T>(rq, qm, n, n, q.data(), q.ld, tau.data(), w.data(), ld, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(w[0], T(32.0 * (rq ? qm : n)));
        org2l<T>(rq, qm, n, n, qu.data(), qu.ld, tau.data(), w.data(), &info);
        EXPECT_EQ(max_diff(q, qu), 0.0);
    }
    // M = 0 or N = 0: WORK(1) = 1, A untouched.
    T a = T(5), tau = T(6), w[3] = {};
    for (bool rq : {false, true}) {
        geqlf<T>(rq, 0, 3, &a, 1, &tau, w, 3, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(w[0], T(1.0));
        w[0] = T(0);
        geqlf<T>(rq, 3, 0, &a, 3, &tau, w, 3, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(w[0], T(1.0));
        EXPECT_EQ(a, T(5));
    }
    // K = 0 in the multiplication: C unchanged, WORK(1) = NW·32.
    std::vector<T> c(12, T(3)), big(12, T(0)), ww(1);
    for (bool rq : {false, true}) {
        ormql<T>(rq, 'L', 'N', 4, 3, 0, big.data(), 4, big.data(), c.data(), 4, ww.data(), 3, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(ww[0], T(96.0));
        EXPECT_EQ(c[11], T(3));
    }
    // A table block above 64 is capped at 64.
    {
        Tuning t(100, 2, 0);
        ormql<T>(true, 'R', 'N', 4, 10, 2, big.data(), 2, big.data(), c.data(), 4, ww.data(), -1, &info);
        EXPECT_EQ(ww[0], T(256.0));
    }
}

TYPED_TEST(QlRq, FormingWithoutReflectors) {
    using T = TypeParam;
    // K = 0: QL the last N columns of the unit matrix of order M, RQ the last
    // M rows of the unit matrix of order N; TAU is not read.
    for (bool rq : {false, true}) {
        const int m = rq ? 3 : 5, n = rq ? 5 : 3;
        Mat<T> a(m, n);
        for (auto& e : a.v) e = T(4);
        std::vector<T> w(64 * 5);
        int info = -1;
        orgql<T>(rq, m, n, 0, a.data(), m, nullptr, w.data(), static_cast<int>(w.size()), &info);
        EXPECT_EQ(info, 0);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) EXPECT_EQ(a(i, j), T(rq ? (j == n - m + i) : (i == m - n + j))) << i << j;
    }
}

// ---- argument checks ---------------------------------------------------------

struct BadCall {
    const char* routine;
    bool rq;
    char side, trans;
    int m, n, k, lda, ldc, lwork, info;
};
constexpr BadCall kBad[] = {
    {"geqlf", false, 'L', 'N', -1, 2, 0, 1, 1, 2, -1}, {"geqlf", true, 'L', 'N', 2, -1, 0, 2, 1, 2, -2},
    {"geqlf", false, 'L', 'N', 3, 2, 0, 2, 1, 3, -4},  {"geqlf", false, 'L', 'N', 3, 2, 0, 3, 1, 1, -7},
    {"geqlf", true, 'L', 'N', 3, 2, 0, 3, 1, 2, -7},   {"geql2", true, 'L', 'N', 0, 2, 0, 0, 1, 1, -4},
    {"orgql", false, 'L', 'N', 2, 3, 0, 2, 1, 3, -2},  {"orgql", true, 'L', 'N', 3, 2, 0, 3, 1, 3, -2},
    {"orgql", false, 'L', 'N', 3, 2, 3, 3, 1, 3, -3},  {"orgql", true, 'L', 'N', 2, 3, 3, 2, 1, 3, -3},
    {"orgql", true, 'L', 'N', 2, 3, 1, 1, 1, 3, -5},   {"orgql", false, 'L', 'N', 3, 2, 1, 3, 1, 1, -8},
    {"orgql", true, 'L', 'N', 2, 3, 1, 2, 1, 1, -8},   {"org2l", true, 'L', 'N', 2, 3, -1, 2, 1, 1, -3},
    {"org2l", false, 'L', 'N', 2, 3, 0, 2, 1, 1, -2},  {"ormql", false, 'X', 'N', 1, 1, 1, 1, 1, 1, -1},
    {"ormql", true, 'L', 'Z', 2, 2, 1, 1, 2, 2, -2},   {"ormql", false, 'L', 'N', -1, 2, 1, 1, 2, 2, -3},
    {"ormql", true, 'R', 'N', 2, -1, 1, 1, 2, 2, -4},  {"ormql", false, 'L', 'N', 2, 5, 3, 3, 2, 5, -5},
    {"ormql", false, 'R', 'N', 2, 3, 2, 2, 2, 3, -7},  {"ormql", true, 'R', 'N', 2, 3, 2, 1, 2, 3, -7},
    {"ormql", true, 'L', 'N', 3, 2, 1, 1, 2, 3, -10},  {"ormql", false, 'L', 'N', 3, 2, 1, 3, 3, 1, -12},
    {"orm2l", true, 'R', 'N', 2, 3, 2, 1, 2, 3, -7},   {"orm2l", false, 'L', 'N', 3, 2, 1, 3, 2, 3, -10},
};

TYPED_TEST(QlRq, BadArgumentsInCheckOrder) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    for (const BadCall& c : kBad) {
        SCOPED_TRACE(std::string(c.routine) + (c.rq ? " RQ " : " QL ") + std::to_string(c.info));
        std::vector<T> a(25, T(7)), tau(5, T(7)), cc(25, T(7)), w(8, T(7));
        int info = 0;
        const std::string r = c.routine;
        if (r == "geqlf") geqlf<T>(c.rq, c.m, c.n, a.data(), c.lda, tau.data(), w.data(), c.lwork, &info);
        else if (r == "geql2") geql2<T>(c.rq, c.m, c.n, a.data(), c.lda, tau.data(), w.data(), &info);
        else if (r == "orgql")
            orgql<T>(c.rq, c.m, c.n, c.k, a.data(), c.lda, tau.data(), w.data(), c.lwork, &info);
        else if (r == "org2l") org2l<T>(c.rq, c.m, c.n, c.k, a.data(), c.lda, tau.data(), w.data(), &info);
        else if (r == "ormql")
            ormql<T>(c.rq, c.side, c.trans, c.m, c.n, c.k, a.data(), c.lda, tau.data(), cc.data(), c.ldc, w.data(),
                     c.lwork, &info);
        else
            orm2l<T>(c.rq, c.side, c.trans, c.m, c.n, c.k, a.data(), c.lda, tau.data(), cc.data(), c.ldc, w.data(),
                     &info);
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(a[0], T(7));
        EXPECT_EQ(cc[0], T(7));
        // A short LWORK still leaves the optimal length in WORK(1).
        if ((c.info == -7 && r == "geqlf") || c.info == -8 || c.info == -12) EXPECT_NE(w[0], T(7));
    }
    // 'C' is no real transposition, 'T' no complex one.
    std::vector<T> a(4, T(1)), tau(2), cc(4), w(4);
    int info = 0;
    const char wrong = is_cplx<T> ? 'T' : 'C';
    for (bool rq : {false, true}) {
        ormql<T>(rq, 'L', wrong, 2, 2, 1, a.data(), 2, tau.data(), cc.data(), 2, w.data(), 4, &info);
        EXPECT_EQ(info, -2);
        orm2l<T>(rq, 'R', wrong, 2, 2, 1, a.data(), 2, tau.data(), cc.data(), 2, w.data(), &info);
        EXPECT_EQ(info, -2);
    }
}

TEST(QlRqDeathTest, ReporterNamesTheRoutine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int m = 3, n = 2, lda = 2, k = 1, ldc = 3;
    double a[6] = {}, tau[2], w[8];
    int info;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08chyn_(&m, &n, a, &lda, tau, w, &info);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08CHY        parameter number  4 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08yfyn_(&m, &n, &k, a, &lda, tau, w, &info);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08YFY/DORGR2 parameter number  2 had an illegal value");
    cplx z[6] = {}, zt[2], zw[8];
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08cxyn_("L", "T", &m, &n, &k, z, &ldc, zt, z, &ldc, zw, &info, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08CXY        parameter number  2 had an illegal value");
}

}  // namespace
