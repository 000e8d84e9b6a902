// Tridiagonal reduction of a symmetric matrix, its orthogonal factor and the
// multiplication by it: the vendor engines bit for bit, the library's own
// blocked reduction against the vendor's in both layouts, Q^T A Q = T, the
// multiplication against an explicit Q, the threaded forming of Q, and the
// workspace answers and checks.
#include <gtest/gtest.h>
#include <omp.h>

#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_lu.h"
#include "qorvex/f08_symtrd.h"
#include "qv/vendor_qlrq.hpp"
#include "qv/vendor_qr.hpp"

namespace {

using qv::testing::Mat;
constexpr double kEps = 0x1p-53;

Mat<double> symmetric(int n, std::uint64_t seed) {
    return qv::testing::hermitian_indefinite<double>(n, 1e2, qv::testing::Spread::Geometric, seed);
}
double max_diff(const Mat<double>& a, const Mat<double>& b) {
    double d = 0;
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.m; ++i) d = std::max(d, std::abs(a(i, j) - b(i, j)));
    return d;
}
double max_diff(const std::vector<double>& a, const std::vector<double>& b, std::size_t len) {
    double d = 0;
    for (std::size_t i = 0; i < len; ++i) d = std::max(d, std::abs(a[i] - b[i]));
    return d;
}

// Sets ISPEC 2 and 3 of the F08FE row for the lifetime of the object.
class FeTuning {
public:
    FeTuning(int nbmin, int nx) {
        for (int ispec = 2; ispec <= 3; ++ispec) {
            const int get = 0, set = 1;
            f07zazn_(&ispec, "F08FEFN", &saved_[ispec - 2], &get, 7);
            int v = ispec == 2 ? nbmin : nx;
            f07zazn_(&ispec, "F08FEFN", &v, &set, 7);
        }
    }
    ~FeTuning() {
        for (int ispec = 2; ispec <= 3; ++ispec) {
            const int set = 1;
            f07zazn_(&ispec, "F08FEFN", &saved_[ispec - 2], &set, 7);
        }
    }

private:
    int saved_[2] = {};
};

// The reduction of a as the vendor makes it.
struct Reduced {
    Mat<double> a;
    std::vector<double> d, e, tau;
};
Reduced vendor_reduce(char uplo, const Mat<double>& a0) {
    const int n = a0.n;
    Reduced r{a0, std::vector<double>(n), std::vector<double>(std::max(1, n - 1)),
              std::vector<double>(std::max(1, n - 1))};
    std::vector<double> w(static_cast<std::size_t>(std::max(1, n)) * 64);
    int lw = static_cast<int>(w.size()), info = -1;
    qv::vendor::dsytrd(&uplo, &n, r.a.data(), &r.a.ld, r.d.data(), r.e.data(), r.tau.data(), w.data(), &lw, &info,
                       1);
    EXPECT_EQ(info, 0);
    return r;
}
Mat<double> vendor_q(char uplo, const Reduced& r) {
    Mat<double> q = r.a;
    const int n = q.n;
    std::vector<double> w(static_cast<std::size_t>(std::max(1, n)) * 64);
    int lw = static_cast<int>(w.size()), info = -1;
    qv::vendor::dorgtr(&uplo, &n, q.data(), &q.ld, r.tau.data(), w.data(), &lw, &info, 1);
    EXPECT_EQ(info, 0);
    return q;
}
Mat<double> tridiagonal(const std::vector<double>& d, const std::vector<double>& e) {
    const int n = static_cast<int>(d.size());
    Mat<double> t(n, n);
    for (int i = 0; i < n; ++i) {
        t(i, i) = d[i];
        if (i + 1 < n) t(i + 1, i) = t(i, i + 1) = e[i];
    }
    return t;
}

TEST(F08fefn, VendorEnginesBitForBit) {
    for (char uplo : {'U', 'L'}) {
        const int n = 90;
        const auto a = symmetric(n, 7);
        const auto want = vendor_reduce(uplo, a);
        Reduced got{a, std::vector<double>(n), std::vector<double>(n - 1), std::vector<double>(n - 1)};
        std::vector<double> w(64 * n);
        int lw = static_cast<int>(w.size()), info = -1;
        f08fefn_(&uplo, &n, got.a.data(), &got.a.ld, got.d.data(), got.e.data(), got.tau.data(), w.data(), &lw,
                 &info, 1);
        EXPECT_EQ(info, 0);
        EXPECT_TRUE(qv::testing::same_bits(got.a.v, want.a.v));
        EXPECT_TRUE(qv::testing::same_bits(got.d, want.d));
        EXPECT_TRUE(qv::testing::same_bits(got.tau, want.tau));
        const auto q = vendor_q(uplo, want);
        Mat<double> qq = want.a;
        f08fffn_(&uplo, &n, qq.data(), &qq.ld, want.tau.data(), w.data(), &lw, &info, 1);
        EXPECT_TRUE(qv::testing::same_bits(qq.v, q.v));
    }
}

// The own blocked reduction with several block sizes agrees with the vendor's
// to rounding and Q^T A Q is the tridiagonal matrix.
TEST(F08fetn, AgreesWithTheVendorInBothLayouts) {
    struct Case {
        int n, nb, nbmin, nx;
    };
    const Case cases[] = {{37, 1, 3, 128}, {37, 37, 3, 128}, {37, 5, 2, 4},  {40, 4, 2, 8},
                          {200, 8, 3, 128}, {160, 16, 2, 20}, {33, 6, 2, 6}};
    for (const Case& c : cases)
        for (char uplo : {'U', 'L'}) {
            SCOPED_TRACE(std::string(1, uplo) + " n=" + std::to_string(c.n) + " nb=" + std::to_string(c.nb));
            FeTuning t(c.nbmin, c.nx);
            const int n = c.n;
            const auto a = symmetric(n, 11 + n);
            const auto want = vendor_reduce(uplo, a);
            Reduced got{a, std::vector<double>(n), std::vector<double>(n - 1), std::vector<double>(n - 1)};
            std::vector<double> w(static_cast<std::size_t>(n) * c.nb);
            int lw = static_cast<int>(w.size()), info = -1;
            f08fetn_(&uplo, &n, got.a.data(), &got.a.ld, got.d.data(), got.e.data(), got.tau.data(), w.data(), &lw,
                     &info, &c.nb, 1);
            ASSERT_EQ(info, 0);
            EXPECT_EQ(w[0], n < c.nb ? 1.0 : static_cast<double>(n) * c.nb);
            const double tol = 200 * n * kEps * qv::testing::norm_max(a);
            EXPECT_LT(max_diff(got.d, want.d, n), tol);
            EXPECT_LT(max_diff(got.e, want.e, n - 1), tol);
            // The vendor blocks differently: the vectors and factors agree to
            // the rounding that a different order of the updates leaves.
            EXPECT_LT(max_diff(got.tau, want.tau, n - 1), 1e4 * n * kEps);
            EXPECT_LT(max_diff(got.a, want.a), 1e4 * n * kEps * qv::testing::norm_max(want.a));
            // E is the off-diagonal left in A.
            for (int i = 0; i + 1 < n; ++i) EXPECT_EQ(got.e[i], uplo == 'U' ? got.a(i, i + 1) : got.a(i + 1, i));
            // Q^T A Q = T with our own reflectors.
            const auto q = vendor_q(uplo, got);
            const auto qaq = qv::testing::multiply('T', q, 'N', qv::testing::multiply('N', a, 'N', q));
            EXPECT_LT(max_diff(qaq, tridiagonal(got.d, got.e)), tol);
        }
}

TEST(F08fetn, WorkspaceAndEdgeCases) {
    qv::testing::reporter_silent();
    int info = -1, nb = 8;
    const char up = 'U';
    double a = 3, d = 0, e = 9, tau = 9, w[2] = {0, 0};
    int n = 0, lw = 1, lda = 1;
    f08fetn_(&up, &n, &a, &lda, &d, &e, &tau, w, &lw, &info, &nb, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(w[0], 1.0);
    EXPECT_EQ(a, 3.0);
    n = 1;
    f08fetn_(&up, &n, &a, &lda, &d, &e, &tau, w, &lw, &info, &nb, 1);
    EXPECT_EQ(d, 3.0);
    EXPECT_EQ(e, 9.0);
    EXPECT_EQ(tau, 9.0);
    EXPECT_EQ(w[0], 1.0);
    // The query: N·NB when N >= NB, else 1.
    n = 50;
    lw = -1;
    f08fetn_(&up, &n, &a, &n, &d, &e, &tau, w, &lw, &info, &nb, 1);
    EXPECT_EQ(w[0], 400.0);
    nb = 60;
    f08fetn_(&up, &n, &a, &n, &d, &e, &tau, w, &lw, &info, &nb, 1);
    EXPECT_EQ(w[0], 1.0);
    // A short workspace runs unblocked: the same as the unblocked routine.
    {
        FeTuning t(2, 4);
        for (char uplo : {'U', 'L'}) {
            const int m = 30, blk = 5;
            auto a1 = symmetric(m, 3), a2 = a1;
            std::vector<double> d1(m), d2(m), e1(m), e2(m), t1(m), t2(m), ww(m);
            int lwm = m;
            f08fetn_(&uplo, &m, a1.data(), &a1.ld, d1.data(), e1.data(), t1.data(), ww.data(), &lwm, &info, &blk, 1);
            f08fezn_(&uplo, &m, a2.data(), &a2.ld, d2.data(), e2.data(), t2.data(), &info, 1);
            EXPECT_TRUE(qv::testing::same_bits(a1.v, a2.v));
            EXPECT_TRUE(qv::testing::same_bits(d1, d2));
        }
    }
    // Bad arguments, in order.
    struct Bad {
        char uplo;
        int n, lda, lwork, info;
    };
    for (const Bad& b : {Bad{'X', 2, 2, 8, -1}, Bad{'U', -1, 1, 8, -2}, Bad{'L', 3, 2, 8, -4}, Bad{'U', 3, 3, 0, -9}}) {
        std::vector<double> aa(9, 7.0), v(9, 7.0);
        nb = 2;
        f08fetn_(&b.uplo, &b.n, aa.data(), &b.lda, v.data(), v.data(), v.data(), v.data(), &b.lwork, &info, &nb, 1);
        EXPECT_EQ(info, b.info);
        EXPECT_EQ(aa[0], 7.0);
        if (b.info != -9) {
            f08fezn_(&b.uplo, &b.n, aa.data(), &b.lda, v.data(), v.data(), v.data(), &info, 1);
            EXPECT_EQ(info, b.info);
        }
    }
}

// f08fgfn against the explicit Q; Q^T A Q through two multiplications.
TEST(F08fgfn, AgainstAnExplicitQ) {
    const int n = 70;
    std::vector<double> w(64 * 80);
    const int lw = static_cast<int>(w.size());
    for (char uplo : {'U', 'L'}) {
        const auto a = symmetric(n, 5);
        const auto r = vendor_reduce(uplo, a);
        const auto q = vendor_q(uplo, r);
        for (char side : {'L', 'R'})
            for (char trans : {'N', 'T'}) {
                SCOPED_TRACE((std::string{uplo, side, trans}));
                const int m = side == 'L' ? n : 9, nc = side == 'L' ? 11 : n;
                auto c = qv::testing::random_matrix<double>(m, nc, 3);
                const auto c0 = c;
                const auto want = side == 'L' ? qv::testing::multiply(trans, q, 'N', c)
                                              : qv::testing::multiply('N', c, trans, q);
                int info = -1;
                Mat<double> ar = r.a;
                f08fgfn_(&side, &uplo, &trans, &m, &nc, ar.data(), &ar.ld, r.tau.data(), c.data(), &c.ld, w.data(),
                         &lw, &info, 1, 1, 1);
                ASSERT_EQ(info, 0);
                EXPECT_LT(max_diff(c, want), 100 * n * kEps);
                EXPECT_EQ(w[0], 32.0 * (side == 'L' ? nc : m));
                // The row or column Q does not reach is left as it was.
                if (uplo == 'U' && side == 'L')
                    for (int j = 0; j < nc; ++j) EXPECT_EQ(c(m - 1, j), c0(m - 1, j));
                if (uplo == 'L' && side == 'R')
                    for (int i = 0; i < m; ++i) EXPECT_EQ(c(i, 0), c0(i, 0));
                if (uplo == 'L' && side == 'L')
                    for (int j = 0; j < nc; ++j) EXPECT_EQ(c(0, j), c0(0, j));
                if (uplo == 'U' && side == 'R')
                    for (int i = 0; i < m; ++i) EXPECT_EQ(c(i, nc - 1), c0(i, nc - 1));
            }
        // Q^T (A Q) = T.
        auto c = a;
        Mat<double> ar = r.a;
        int info = -1;
        const char R = 'R', L = 'L', N = 'N', T = 'T';
        f08fgfn_(&R, &uplo, &N, &n, &n, ar.data(), &ar.ld, r.tau.data(), c.data(), &c.ld, w.data(), &lw, &info, 1, 1,
                 1);
        f08fgfn_(&L, &uplo, &T, &n, &n, ar.data(), &ar.ld, r.tau.data(), c.data(), &c.ld, w.data(), &lw, &info, 1, 1,
                 1);
        EXPECT_LT(max_diff(c, tridiagonal(r.d, r.e)), 100 * n * kEps * qv::testing::norm_max(a));
    }
}

TEST(F08fgfn, WorkspaceAndChecks) {
    qv::testing::reporter_silent();
    double a[16] = {}, tau[4] = {}, c[16], w[8];
    for (double& x : c) x = 5.0;
    int info = -1, lw = 1;
    struct Empty {
        char side;
        int m, n;
    };
    // M = 0, N = 0 or NQ = 1: WORK(1) = 1 and C unchanged.
    for (const Empty& e : {Empty{'L', 0, 3}, Empty{'R', 3, 0}, Empty{'L', 1, 4}, Empty{'R', 4, 1}}) {
        const int ld = std::max(1, e.m), lda = std::max(1, e.side == 'L' ? e.m : e.n);
        w[0] = 0;
        f08fgfn_(&e.side, "U", "N", &e.m, &e.n, a, &lda, tau, c, &ld, w, &lw, &info, 1, 1, 1);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(w[0], 1.0);
        EXPECT_EQ(c[0], 5.0);
    }
    {
        const int m = 1, n = 4, lda = 1, ldc = 1;
        w[0] = 0;
        f08fgfn_("L", "L", "T", &m, &n, a, &lda, tau, c, &ldc, w, &lw, &info, 1, 1, 1);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(w[0], 1.0);
        EXPECT_EQ(c[0], 5.0);
    }
    // The query: NW·32; LWORK = NW accepted, NW - 1 is argument 12.
    {
        const int m = 4, n = 3, ld = 4;
        lw = -1;
        f08fgfn_("L", "U", "N", &m, &n, a, &ld, tau, c, &ld, w, &lw, &info, 1, 1, 1);
        EXPECT_EQ(w[0], 96.0);
        lw = 3;
        f08fgfn_("L", "U", "N", &m, &n, a, &ld, tau, c, &ld, w, &lw, &info, 1, 1, 1);
        EXPECT_EQ(info, 0);
        lw = 2;
        f08fgfn_("L", "U", "N", &m, &n, a, &ld, tau, c, &ld, w, &lw, &info, 1, 1, 1);
        EXPECT_EQ(info, -12);
    }
    struct Bad {
        const char *side, *uplo, *trans;
        int m, n, lda, ldc, info;
    };
    for (const Bad& b : {Bad{"X", "U", "N", 2, 2, 2, 2, -1}, Bad{"L", "X", "N", 2, 2, 2, 2, -2},
                         Bad{"L", "U", "C", 2, 2, 2, 2, -3}, Bad{"L", "U", "N", -1, 2, 2, 2, -4},
                         Bad{"R", "L", "T", 2, -1, 2, 2, -5}, Bad{"R", "L", "T", 2, 3, 2, 2, -7},
                         Bad{"L", "U", "N", 3, 2, 3, 2, -10}}) {
        lw = 8;
        f08fgfn_(b.side, b.uplo, b.trans, &b.m, &b.n, a, &b.lda, tau, c, &b.ldc, w, &lw, &info, 1, 1, 1);
        EXPECT_EQ(info, b.info);
    }
}

// The pre-arrangement the published DORGTR makes before its QL step.
Mat<double> prearranged(const Mat<double>& r) {
    Mat<double> a = r;
    const int n = a.n;
    for (int j = 0; j + 1 < n; ++j) {
        for (int i = 0; i < j; ++i) a(i, j) = a(i, j + 1);
        a(n - 1, j) = 0;
    }
    for (int i = 0; i + 1 < n; ++i) a(i, n - 1) = 0;
    if (n > 0) a(n - 1, n - 1) = 1;
    return a;
}

TEST(F08ffzn, ThreadedFormingMatchesTheVendor) {
    const int saved = omp_get_max_threads();
    for (int threads : {1, 3, 4})
        for (int n : {2, 29, 57, 200}) {
            SCOPED_TRACE(std::to_string(threads) + " threads, n=" + std::to_string(n));
            omp_set_num_threads(threads);
            const auto a = symmetric(n, 17 + n);
            const auto r = vendor_reduce('U', a);
            const auto want = vendor_q('U', r);
            auto got = prearranged(r.a);
            std::vector<double> w(n * 32);
            int lw = static_cast<int>(w.size()), info = 0;
            f08ffzn_(&n, got.data(), &got.ld, r.tau.data(), w.data(), &lw, &info);
            EXPECT_EQ(w[1], 1.0);
            EXPECT_EQ(w[0], n);
            EXPECT_LT(max_diff(got, want), 100 * n * kEps);
        }
    omp_set_num_threads(saved);
    // N = 1 and N = 0.
    double a1 = 7, tau = 0, w[2] = {0, 0};
    int n = 1, lw = 2, info = 0;
    f08ffzn_(&n, &a1, &n, &tau, w, &lw, &info);
    EXPECT_EQ(a1, 1.0);
    EXPECT_EQ(w[0], 1.0);
    EXPECT_EQ(w[1], 1.0);
    n = 0;
    a1 = 7;
    w[0] = 9;
    int one = 1;
    f08ffzn_(&n, &a1, &one, &tau, w, &lw, &info);
    EXPECT_EQ(a1, 7.0);
    EXPECT_EQ(w[0], 0.0);
    // The plan.
    int par = 0, nb = 0, nth = 4;
    n = 2000;
    f08ffrn_(&par, &n, &nth, &nb);
    EXPECT_EQ(par, 1);
    EXPECT_EQ(nb, 28);
    n = 2001;
    f08ffrn_(&par, &n, &nth, &nb);
    EXPECT_EQ(nb, 112);
}

// Blocks whose factors are all zero are neither applied nor formed: a matrix
// already tridiagonal in its leading part keeps unit columns there.
TEST(F08ffzn, InactiveBlocksStayUnitColumns) {
    const int n = 90;
    auto a = symmetric(n, 23);
    for (int j = 0; j < 60; ++j)
        for (int i = 0; i < j - 1; ++i) a(i, j) = a(j, i) = 0.0;
    const auto r = vendor_reduce('U', a);
    const auto want = vendor_q('U', r);
    auto got = prearranged(r.a);
    std::vector<double> w(n * 32);
    int lw = static_cast<int>(w.size()), info = 0;
    f08ffzn_(&n, got.data(), &got.ld, r.tau.data(), w.data(), &lw, &info);
    EXPECT_LT(max_diff(got, want), 100 * n * kEps);
}

// The ffyn factor equals the column-by-column one of the reflector kernels.
TEST(F08ffyn, GramFactorMatchesTheKernel) {
    const int k = 30, n = 7;
    auto v = qv::testing::random_matrix<double>(k, n, 9);
    for (int j = 0; j < n; ++j) {
        v(k - n + j, j) = 1.0;
        for (int i = k - n + j + 1; i < k; ++i) v(i, j) = 0.0;
    }
    std::vector<double> tau = {1.2, 0.0, 1.7, 1.1, 1.9, 1.4, 1.3};
    Mat<double> t(n, n), want(n, n);
    f08ffyn_(&k, &n, v.data(), &v.ld, tau.data(), t.data(), &t.ld);
    int ld = n;
    qv::vendor::dlarft("B", "C", &k, &n, v.data(), &v.ld, tau.data(), want.data(), &ld, 1, 1);
    for (int j = 0; j < n; ++j)
        for (int i = j; i < n; ++i) EXPECT_NEAR(t(i, j), want(i, j), 1e-13 * (1 + std::abs(want(i, j))));
}

}  // namespace
