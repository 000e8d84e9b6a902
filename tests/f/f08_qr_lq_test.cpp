// LQ factorisation, generation of Q and multiplication by Q: residuals, the
// blocked against the unblocked path, op(Q) C against an explicit Q, the
// workspace answers, and the argument checks.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_lu.h"
#include "qorvex/f08_qr.h"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;

template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;
template <class T> constexpr char kAdj = is_cplx<T> ? 'C' : 'T';

template <class T> void gelqf(int m, int n, T* a, int lda, T* tau, T* w, int lw, int* info) {
    if constexpr (is_cplx<T>) f08avfn_(&m, &n, a, &lda, tau, w, &lw, info);
    else f08ahfn_(&m, &n, a, &lda, tau, w, &lw, info);
}
template <class T> void gelq2(int m, int n, T* a, int lda, T* tau, T* w, int* info) {
    if constexpr (is_cplx<T>) f08avzn_(&m, &n, a, &lda, tau, w, info);
    else f08ahzn_(&m, &n, a, &lda, tau, w, info);
}
template <class T> void orglq(int m, int n, int k, T* a, int lda, const T* tau, T* w, int lw, int* info) {
    if constexpr (is_cplx<T>) f08awfn_(&m, &n, &k, a, &lda, tau, w, &lw, info);
    else f08ajfn_(&m, &n, &k, a, &lda, tau, w, &lw, info);
}
template <class T> void orgl2(int m, int n, int k, T* a, int lda, const T* tau, T* w, int* info) {
    if constexpr (is_cplx<T>) f08awzn_(&m, &n, &k, a, &lda, tau, w, info);
    else f08ajzn_(&m, &n, &k, a, &lda, tau, w, info);
}
template <class T>
void ormlq(char side, char trans, int m, int n, int k, T* a, int lda, const T* tau, T* c, int ldc, T* w, int lw,
           int* info) {
    if constexpr (is_cplx<T>) f08axfn_(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, w, &lw, info, 1, 1);
    else f08akfn_(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, w, &lw, info, 1, 1);
}
template <class T>
void orml2(char side, char trans, int m, int n, int k, T* a, int lda, const T* tau, T* c, int ldc, T* w, int* info) {
    if constexpr (is_cplx<T>) f08axzn_(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, w, info, 1, 1);
    else f08akzn_(&side, &trans, &m, &n, &k, a, &lda, tau, c, &ldc, w, info, 1, 1);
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

// Sets rows of the tuning table for the lifetime of the object (block size,
// minimum block size, crossover) and restores them after.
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
    static constexpr const char* kCodes[] = {"F08AHFN", "F08AJFN", "F08AKFN", "F08AVFN", "F08AWFN", "F08AXFN"};
    std::vector<int> saved_;
};

template <class T>
class Lq : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(Lq, Types);

// Factorise, generate and apply; the blocked path (given a small table block
// and no crossover, so that odd shapes run blocked) against the unblocked one.
template <class T>
void check_lq(int m, int n, int ld) {
    SCOPED_TRACE(std::to_string(m) + "x" + std::to_string(n));
    const auto a = qv::testing::conditioned<T>(m, n, 1e3, Spread::Geometric, 3 + m + n);
    const int k = std::min(m, n);
    Mat<T> f(m, n, ld), fu(m, n, ld);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) f(i, j) = fu(i, j) = a(i, j);
    std::vector<T> tau(k), tauu(k), work(static_cast<std::size_t>(std::max(m, n)) * 64);
    int info = -1;
    const int lw = static_cast<int>(work.size());
    gelqf<T>(m, n, f.data(), ld, tau.data(), work.data(), lw, &info);
    ASSERT_EQ(info, 0);
    gelqf<T>(m, n, fu.data(), ld, tauu.data(), work.data(), std::max(1, m), &info);  // too short: unblocked
    EXPECT_LT(max_diff(f, fu), 1e3 * kEps * qv::testing::norm_max(a) * n);
    // Q: the n by n matrix H(k) ... H(1) from the first k rows.
    Mat<T> q(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < k; ++i) q(i, j) = f(i, j);
    auto qu = q;
    orglq<T>(n, n, k, q.data(), q.ld, tau.data(), work.data(), lw, &info);
    ASSERT_EQ(info, 0);
    orgl2<T>(n, n, k, qu.data(), qu.ld, tau.data(), work.data(), &info);
    EXPECT_LT(max_diff(q, qu), 1e3 * kEps);
    EXPECT_LT(qv::testing::orth_ratio(adjoint(q)), 30.0);
    // A = L Q(1:k, :).
    Mat<T> l(m, k), qk(k, n);
    for (int j = 0; j < k; ++j)
        for (int i = j; i < m; ++i) l(i, j) = f(i, j);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < k; ++i) qk(i, j) = q(i, j);
    EXPECT_LT(diff_ratio(a, qv::testing::multiply('N', l, 'N', qk), n), 30.0);
    // op(Q) C and C op(Q), blocked and unblocked, against the explicit Q.
    for (char side : {'L', 'R'})
        for (char trans : {'N', kAdj<T>}) {
            SCOPED_TRACE((std::string{side, trans}));
            const int cm = side == 'L' ? n : 5, cn = side == 'L' ? 6 : n;
            auto c = qv::testing::random_matrix<T>(cm, cn, 21), cu = c;
            const auto want = side == 'L' ? qv::testing::multiply(trans, q, 'N', c)
                                          : qv::testing::multiply('N', c, trans, q);
            ormlq<T>(side, trans, cm, cn, k, f.data(), ld, tau.data(), c.data(), c.ld, work.data(), lw, &info);
            ASSERT_EQ(info, 0);
            EXPECT_LT(diff_ratio(want, c, n), 30.0);
            orml2<T>(side, trans, cm, cn, k, f.data(), ld, tau.data(), cu.data(), cu.ld, work.data(), &info);
            EXPECT_LT(diff_ratio(want, cu, n), 30.0);
        }
}

TYPED_TEST(Lq, BlockedOnOddShapes) {
    Tuning t(5, 2, 0);
    check_lq<TypeParam>(23, 31, 25);
    check_lq<TypeParam>(31, 23, 31);
    check_lq<TypeParam>(17, 17, 17);
    check_lq<TypeParam>(1, 9, 1);
}

TYPED_TEST(Lq, TableAsStored) {
    // 150 reflectors: beyond the crossover of 128, blocks of 32.
    check_lq<TypeParam>(150, 170, 150);
}

TEST(F08ahfn, WorkspaceAnswers) {
    qv::testing::reporter_silent();
    int info = -1;
    // M = 200, N = 300: the query says 6400; a run with LWORK = 200 cuts the
    // block below the minimum and runs unblocked, and still answers 6400.
    {
        const int m = 200, n = 300;
        auto a = qv::testing::random_matrix<double>(m, n, 1);
        std::vector<double> tau(m), w(m);
        gelqf<double>(m, n, a.data(), m, tau.data(), w.data(), -1, &info);
        EXPECT_EQ(w[0], 6400.0);
        gelqf<double>(m, n, a.data(), m, tau.data(), w.data(), m, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(w[0], 6400.0);
    }
    // M = N = 100: the query says 3200; the run is unblocked and says 100.
    {
        const int m = 100;
        auto a = qv::testing::random_matrix<cplx>(m, m, 2);
        std::vector<cplx> tau(m), w(3200);
        gelqf<cplx>(m, m, a.data(), m, tau.data(), w.data(), -1, &info);
        EXPECT_EQ(w[0], cplx(3200, 0));
        gelqf<cplx>(m, m, a.data(), m, tau.data(), w.data(), 3200, &info);
        EXPECT_EQ(w[0], cplx(100, 0));
    }
    // M = 0 or N = 0: WORK(1) = 1, LWORK = 1 accepted, A untouched.
    double a = 5, tau = 6, w = 0;
    gelqf<double>(0, 3, &a, 1, &tau, &w, 1, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(w, 1.0);
    gelqf<double>(3, 0, &a, 3, &tau, &w, 1, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(a, 5.0);
    // WORK(1) is written before the checks.
    w = 0;
    gelqf<double>(3, 4, &a, 2, &tau, &w, 1, &info);
    EXPECT_EQ(info, -4);
    EXPECT_EQ(w, 96.0);
    w = 0;
    orglq<double>(3, 4, 1, &a, 2, &tau, &w, 1, &info);
    EXPECT_EQ(info, -5);
    EXPECT_EQ(w, 96.0);
    // The application: NW = 0 when M, N or K is 0; block capped at 64.
    double c = 1;
    ormlq<double>('L', 'N', 0, 3, 0, &a, 1, &tau, &c, 1, &w, 1, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(w, 1.0);
    {
        Tuning t(100, 2, 0);
        std::vector<double> big(10, 0.0), cc(40, 0.0), ww(1);
        ormlq<double>('R', 'T', 4, 10, 2, big.data(), 2, big.data(), cc.data(), 4, ww.data(), -1, &info);
        EXPECT_EQ(ww[0], 256.0);
    }
}

TYPED_TEST(Lq, GenerationEdgeCases) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    // K = 0: the first M rows of the unit matrix of order N.
    Mat<T> a(3, 5);
    for (auto& e : a.v) e = T(4);
    std::vector<T> tau(1), w(64 * 5);
    int info = -1;
    orglq<T>(3, 5, 0, a.data(), 3, tau.data(), w.data(), static_cast<int>(w.size()), &info);
    EXPECT_EQ(info, 0);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 3; ++i) EXPECT_EQ(a(i, j), T(i == j ? 1 : 0));
    // N < M is argument 2 even with K = 0.
    orglq<T>(3, 2, 0, a.data(), 3, tau.data(), w.data(), static_cast<int>(w.size()), &info);
    EXPECT_EQ(info, -2);
}

// ---- argument checks ---------------------------------------------------------

struct BadCall {
    const char* routine;
    char side, trans;
    int m, n, k, lda, ldc, lwork, info;
};
constexpr BadCall kBad[] = {
    {"gelqf", 'L', 'N', -1, 2, 0, 1, 1, 1, -1},   {"gelqf", 'L', 'N', 2, -1, 0, 2, 1, 1, -2},
    {"gelqf", 'L', 'N', 3, 2, 0, 2, 1, 3, -4},    {"gelqf", 'L', 'N', 3, 2, 0, 3, 1, 2, -7},
    {"gelq2", 'L', 'N', -1, 2, 0, 1, 1, 1, -1},   {"gelq2", 'L', 'N', 2, -1, 0, 2, 1, 1, -2},
    {"gelq2", 'L', 'N', 0, 2, 0, 0, 1, 1, -4},    {"orglq", 'L', 'N', -1, 2, 0, 1, 1, 1, -1},
    {"orglq", 'L', 'N', 3, 2, 0, 3, 1, 3, -2},    {"orglq", 'L', 'N', 2, 3, 3, 2, 1, 2, -3},
    {"orglq", 'L', 'N', 2, 3, -1, 2, 1, 2, -3},   {"orglq", 'L', 'N', 2, 3, 1, 1, 1, 2, -5},
    {"orglq", 'L', 'N', 2, 3, 1, 2, 1, 1, -8},    {"orgl2", 'L', 'N', 3, 2, 0, 3, 1, 1, -2},
    {"orgl2", 'L', 'N', 2, 3, 1, 1, 1, 1, -5},    {"ormlq", 'X', 'Z', -1, 1, 1, 1, 1, 1, -1},
    {"ormlq", 'L', 'Z', 2, 2, 1, 1, 2, 2, -2},    {"ormlq", 'L', 'N', -1, 2, 1, 1, 2, 2, -3},
    {"ormlq", 'R', 'N', 2, -1, 1, 1, 2, 2, -4},   {"ormlq", 'L', 'N', 2, 5, 3, 3, 2, 5, -5},
    {"ormlq", 'R', 'N', 5, 2, 3, 3, 5, 5, -5},    {"ormlq", 'R', 'N', 2, 3, 2, 1, 2, 3, -7},
    {"ormlq", 'L', 'N', 3, 2, 1, 1, 2, 3, -10},   {"ormlq", 'L', 'N', 3, 2, 1, 1, 3, 1, -12},
    {"orml2", 'R', 'N', 2, 3, 2, 1, 2, 3, -7},    {"orml2", 'L', 'N', 3, 2, 1, 1, 2, 3, -10},
};

TYPED_TEST(Lq, BadArgumentsInCheckOrder) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    for (const BadCall& c : kBad) {
        SCOPED_TRACE(std::string(c.routine) + " " + std::to_string(c.info));
        std::vector<T> a(25, T(7)), tau(5, T(7)), cc(25, T(7)), w(8, T(7));
        int info = 0;
        const std::string r = c.routine;
        if (r == "gelqf") gelqf<T>(c.m, c.n, a.data(), c.lda, tau.data(), w.data(), c.lwork, &info);
        else if (r == "gelq2") gelq2<T>(c.m, c.n, a.data(), c.lda, tau.data(), w.data(), &info);
        else if (r == "orglq") orglq<T>(c.m, c.n, c.k, a.data(), c.lda, tau.data(), w.data(), c.lwork, &info);
        else if (r == "orgl2") orgl2<T>(c.m, c.n, c.k, a.data(), c.lda, tau.data(), w.data(), &info);
        else if (r == "ormlq")
            ormlq<T>(c.side, c.trans, c.m, c.n, c.k, a.data(), c.lda, tau.data(), cc.data(), c.ldc, w.data(), c.lwork,
                     &info);
        else orml2<T>(c.side, c.trans, c.m, c.n, c.k, a.data(), c.lda, tau.data(), cc.data(), c.ldc, w.data(), &info);
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(a[0], T(7));
        EXPECT_EQ(cc[0], T(7));
    }
    // 'C' is no real transposition, 'T' no complex one.
    std::vector<T> a(4, T(1)), tau(2), cc(4), w(4);
    int info = 0;
    const char wrong = is_cplx<T> ? 'T' : 'C';
    ormlq<T>('L', wrong, 2, 2, 1, a.data(), 1, tau.data(), cc.data(), 2, w.data(), 4, &info);
    EXPECT_EQ(info, -2);
    orml2<T>('R', wrong, 2, 2, 1, a.data(), 1, tau.data(), cc.data(), 2, w.data(), &info);
    EXPECT_EQ(info, -2);
}

TEST(LqDeathTest, ReporterNamesTheRoutine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int m = 3, n = 2, lda = 2, lw = 8;
    double a[6] = {}, tau[2], w[8];
    int info;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08ahfn_(&m, &n, a, &lda, tau, w, &lw, &info);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08AHF/DGELQF parameter number  4 had an illegal value");
    cplx z[6] = {}, zt[2], zw[8];
    const int k = 1, ldc = 3;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08axzn_("L", "T", &m, &n, &k, z, &ldc, zt, z, &ldc, zw, &info, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08AXZ/ZUNML2 parameter number  2 had an illegal value");
}

}  // namespace
