// Complex triangular solve: the unblocked solver and its single-precision
// twin, the kernel and the whole blocked solve bit for bit against literal
// models (one thread), residuals and thread counts, the workspace protocol,
// the zero and bad-argument rules, the ztrsm export.
#include <gtest/gtest.h>
#include <unistd.h>

#include <limits>
#include <string>

#include "common/qv_test.hpp"
#include "f/f06_l3c_model.hpp"
#include "qorvex/f06_level3.h"
#include "qorvex/services.h"

namespace {

using Z = std::complex<double>;
using Mat = std::vector<Z>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const Z kZNaN(kNaN, kNaN);

// The thread count of the solve's parallel region, through the frame's
// thread service.
void omp_set_num_threads(int t) { w01aatn_(&t); }

// A well-conditioned triangle (dominant diagonal) in full storage; the other
// triangle holds NaNs, and so does a unit diagonal: neither may be read.
template <class R>
std::vector<std::complex<R>> triangle(std::mt19937_64& rng, int k, int lda, char uplo, char diag) {
    auto a = l3c::random<R>(rng, static_cast<long>(lda) * std::max(k, 1));
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i) {
            auto& x = a[i + static_cast<long>(j) * lda];
            if (i == j) x = l3c::isn(diag) ? std::complex<R>(R(2), R(1)) + x : std::complex<R>(R(kNaN), R(kNaN));
            else if (l3c::up(uplo) ? i > j : i < j) x = std::complex<R>(R(kNaN), R(kNaN));
            else x = x * R(1.0 / (k + 1));
        }
    return a;
}

struct Case {
    char side, uplo, ta, diag;
};
std::vector<Case> all_cases() {
    std::vector<Case> v;
    for (char side : {'L', 'R'})
        for (char uplo : {'U', 'L'})
            for (char ta : {'N', 'T', 'C'})
                for (char diag : {'N', 'U'}) v.push_back({side, uplo, ta, diag});
    return v;
}
std::string name(const Case& c, int m, int n) {
    return std::string(1, c.side) + c.uplo + c.ta + c.diag + " " + std::to_string(m) + "x" + std::to_string(n);
}

TEST(F06zjun, MatchesReferenceLoops) {
    unsigned seed = 1;
    for (const Case& c : all_cases())
        for (auto [m, n] : {std::pair{1, 1}, std::pair{7, 4}, std::pair{5, 9}}) {
            SCOPED_TRACE(name(c, m, n));
            std::mt19937_64 rng(seed++);
            const int k = c.side == 'L' ? m : n, lda = k + 1, ldb = m + 2;
            const Mat a = triangle<double>(rng, k, lda, c.uplo, c.diag);
            Mat want = l3c::random<double>(rng, static_cast<long>(ldb) * n);
            want[0] = Z(0, 0);   // a zero right-hand side skips its update
            Mat got = want;
            const Z alpha(0.5, -1.5);
            l3c::trsm_unblocked<double>(c.side, c.uplo, c.ta, c.diag, m, n, alpha, a.data(), lda, want.data(), ldb);
            f06zjun_(&c.side, &c.uplo, &c.ta, &c.diag, &m, &n, &alpha, a.data(), &lda, got.data(), &ldb, "X", 1, 1, 1,
                     1, 1);
            EXPECT_EQ(l3c::first_diff(want, got), -1);
        }
}

TEST(F06zjen, MatchesReferenceLoopsInSinglePrecision) {
    using F = std::complex<float>;
    unsigned seed = 50;
    for (const Case& c : all_cases()) {
        SCOPED_TRACE(name(c, 6, 5));
        std::mt19937_64 rng(seed++);
        const int m = 6, n = 5, k = c.side == 'L' ? m : n, lda = k, ldb = m;
        const auto a = triangle<float>(rng, k, lda, c.uplo, c.diag);
        auto want = l3c::random<float>(rng, static_cast<long>(ldb) * n), got = want;
        const F alpha(1.0f, 0.5f);
        l3c::trsm_unblocked<float>(c.side, c.uplo, c.ta, c.diag, m, n, alpha, a.data(), lda, want.data(), ldb);
        f06zjen_(&c.side, &c.uplo, &c.ta, &c.diag, &m, &n, &alpha, a.data(), &lda, got.data(), &ldb, "X", 1, 1, 1, 1,
                 1);
        EXPECT_EQ(l3c::first_diff(want, got), -1);
    }
}

// The kernel on its own: one block (every group, single-row and lone-column
// path, unit diagonals leaving the reciprocal out only in the groups) and
// several blocks folded through the product.
TEST(F06zjzn, MatchesModelBitForBit) {
    unsigned seed = 100;
    for (const Case& c : all_cases())
        for (auto [m, n] : {std::pair{1, 1}, std::pair{6, 2}, std::pair{7, 3}, std::pair{32, 5}, std::pair{33, 4},
                            std::pair{70, 7}, std::pair{5, 45}}) {
            SCOPED_TRACE(name(c, m, n));
            std::mt19937_64 rng(seed++);
            const int k = c.side == 'L' ? m : n, lda = k + 3, ldb = m + 1;
            const Mat a = triangle<double>(rng, k, lda, c.uplo, c.diag);
            Mat want = l3c::random<double>(rng, static_cast<long>(ldb) * n), got = want;
            const Z alpha(-1.25, 0.75);
            Z work(-1, -1);
            const int lwork = 0;
            l3c::trsm_kernel(c.side, c.uplo, c.ta, c.diag, m, n, alpha, a.data(), lda, want.data(), ldb);
            f06zjzn_(&c.side, &c.uplo, &c.ta, &c.diag, &m, &n, &alpha, a.data(), &lda, got.data(), &ldb, &work, &lwork,
                     1, 1, 1, 1);
            EXPECT_EQ(l3c::first_diff(want, got), -1);
            EXPECT_EQ(work, Z(100000.0, 0.0));
        }
}

// A subnormal alpha has no finite reciprocal: it is applied to B up front,
// so the blocks after the first stay finite.
TEST(F06zjzn, SubnormalAlphaStaysFinite) {
    std::mt19937_64 rng(150);
    const int m = 70, n = 3, lwork = 0;
    const Mat a = triangle<double>(rng, m, m, 'L', 'N');
    Mat want = l3c::random<double>(rng, static_cast<long>(m) * n), got = want;
    const Z alpha(1e-310, 0.0);
    Z work;
    l3c::trsm_kernel('L', 'L', 'N', 'N', m, n, alpha, a.data(), m, want.data(), m);
    f06zjzn_("L", "L", "N", "N", &m, &n, &alpha, a.data(), &m, got.data(), &m, &work, &lwork, 1, 1, 1, 1);
    EXPECT_EQ(l3c::first_diff(want, got), -1);
    for (const Z& x : got) EXPECT_TRUE(std::isfinite(x.real()) && std::isfinite(x.imag()));
}

// An infinite part meets the unit reciprocal (1, 0) on the single-row paths
// (inf·0 = NaN) but not in the groups of four, which leave it out.
TEST(F06zjzn, UnitDiagonalMultipliesOnlyOnSingleRows) {
    const int m = 5, n = 2, ld = 5, lwork = 0;
    const double inf = std::numeric_limits<double>::infinity();
    const Mat a(25, Z(0, 0));
    const Z alpha(1, 1);   // alpha·(inf, 0) = (inf, inf), no NaN yet
    Z work;
    Mat b(10, Z(0, 0));
    b[0] = Z(inf, 0);   // row 1: a single row (5 mod 4 = 1)
    f06zjzn_("L", "L", "N", "U", &m, &n, &alpha, a.data(), &ld, b.data(), &ld, &work, &lwork, 1, 1, 1, 1);
    EXPECT_TRUE(std::isnan(b[0].real()) && std::isnan(b[0].imag()));
    b.assign(10, Z(0, 0));
    b[1] = Z(inf, 0);   // row 2: the first row of the group
    f06zjzn_("L", "L", "N", "U", &m, &n, &alpha, a.data(), &ld, b.data(), &ld, &work, &lwork, 1, 1, 1, 1);
    EXPECT_EQ(b[1], Z(inf, inf));
}

// The running sums of a group of four take each product as (ac − bd) +
// (ad + bc)i like every other product: (−inf, −inf)·(1, 0) is (NaN, NaN),
// not an infinity recovered from it.
TEST(F06zjzn, GroupSumsUseThePlainComplexProduct) {
    const int m = 5, n = 2, ld = 5, lwork = 0;
    const double inf = std::numeric_limits<double>::infinity();
    Mat a(25, Z(0, 0));
    a[1] = Z(inf, inf);   // A(2,1): row 2 is the first row of the group, row 1 a single row
    const Z alpha(1, 0);
    Z work;
    Mat want(10, Z(0, 0));
    want[0] = want[5] = Z(1, 0);
    Mat got = want;
    l3c::trsm_kernel('L', 'L', 'N', 'U', m, n, alpha, a.data(), ld, want.data(), ld);
    f06zjzn_("L", "L", "N", "U", &m, &n, &alpha, a.data(), &ld, got.data(), &ld, &work, &lwork, 1, 1, 1, 1);
    EXPECT_EQ(l3c::first_diff(want, got), -1);
    EXPECT_TRUE(std::isnan(got[1].real()) && std::isnan(got[1].imag()));
}

// The whole solve on one thread is the model of the levels over the kernel,
// bit for bit, across the level cuts of 256, 512 and 1024.
TEST(F06zjf, BlockedSolveMatchesModelOnOneThread) {
    omp_set_num_threads(1);
    unsigned seed = 200;
    struct S { Case c; int m, n; } shapes[] = {
        {{'L', 'L', 'N', 'N'}, 300, 7},  {{'L', 'U', 'C', 'U'}, 257, 4}, {{'L', 'U', 'N', 'N'}, 530, 3},
        {{'L', 'L', 'T', 'N'}, 1030, 2}, {{'R', 'U', 'N', 'N'}, 5, 300}, {{'R', 'L', 'C', 'N'}, 6, 513},
        {{'R', 'U', 'T', 'U'}, 3, 270},  {{'R', 'L', 'N', 'U'}, 9, 1100},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(name(s.c, s.m, s.n));
        std::mt19937_64 rng(seed++);
        const int k = s.c.side == 'L' ? s.m : s.n, lda = k + 1, ldb = s.m + 2;
        const Mat a = triangle<double>(rng, k, lda, s.c.uplo, s.c.diag);
        Mat want = l3c::random<double>(rng, static_cast<long>(ldb) * s.n), got = want;
        const Z alpha(0.5, 0.5);
        l3c::trsm_blocked(s.c.side, s.c.uplo, s.c.ta, s.c.diag, s.m, s.n, alpha, a.data(), lda, want.data(), ldb);
        f06zjf_(&s.c.side, &s.c.uplo, &s.c.ta, &s.c.diag, &s.m, &s.n, &alpha, a.data(), &lda, got.data(), &ldb, 1, 1,
                1, 1);
        EXPECT_EQ(l3c::first_diff(want, got), -1);
    }
    omp_set_num_threads(4);
}

// op(A)·X = alpha·B holds to rounding for every case, on several threads.
TEST(F06zjf, ResidualsOnSeveralThreads) {
    omp_set_num_threads(3);
    unsigned seed = 300;
    for (const Case& c : all_cases()) {
        const int m = c.side == 'L' ? 300 : 11, n = c.side == 'L' ? 13 : 280;
        SCOPED_TRACE(name(c, m, n));
        std::mt19937_64 rng(seed++);
        const int k = c.side == 'L' ? m : n, lda = k, ldb = m;
        Mat a = triangle<double>(rng, k, lda, c.uplo, c.diag);
        const Mat b0 = l3c::random<double>(rng, static_cast<long>(ldb) * n);
        Mat x = b0;
        const Z alpha(2, -1);
        f06zjf_(&c.side, &c.uplo, &c.ta, &c.diag, &m, &n, &alpha, a.data(), &lda, x.data(), &ldb, 1, 1, 1, 1);
        // Multiply back with the triangular multiply (a unit diagonal is not read).
        Mat y = x;
        const Z one(1, 0);
        f06zff_(&c.side, &c.uplo, &c.ta, &c.diag, &m, &n, &one, a.data(), &lda, y.data(), &ldb, 1, 1, 1, 1);
        double worst = 0;
        for (std::size_t i = 0; i < y.size(); ++i) worst = std::max(worst, std::abs(y[i] - alpha * b0[i]));
        EXPECT_LT(worst, 1e-12);
    }
    omp_set_num_threads(4);
}

// Each thread solves its static share (columns for 'L', rows for 'R') with
// the blocked solve: the result is the model applied share by share. (Left-
// side results, and through the outside product's shapes also right-side
// ones, may change in their last bits with the thread count.)
TEST(F06zjf, EachThreadSolvesItsShare) {
    std::mt19937_64 rng(400);
    for (char side : {'L', 'R'})
        for (int t : {2, 5}) {
            const int m = side == 'L' ? 300 : 23, n = side == 'L' ? 11 : 290, k = side == 'L' ? m : n;
            SCOPED_TRACE(std::string(1, side) + " threads " + std::to_string(t));
            const Mat a = triangle<double>(rng, k, k, 'U', 'N'), b0 = l3c::random<double>(rng, static_cast<long>(m) * n);
            Mat got = b0, want = b0;
            const Z alpha(1, 1);
            omp_set_num_threads(t);
            f06zjf_(&side, "U", "C", "N", &m, &n, &alpha, a.data(), &k, got.data(), &m, 1, 1, 1, 1);
            omp_set_num_threads(1);   // the model's products on one thread, as inside each share
            const int items = side == 'L' ? n : m;
            for (int me = 0; me < t; ++me) {
                const int first = me * (items / t) + std::min(me, items % t), count = items / t + (me < items % t);
                if (side == 'L')
                    l3c::trsm_blocked('L', 'U', 'C', 'N', m, count, alpha, a.data(), k,
                                      want.data() + static_cast<long>(first) * m, m);
                else
                    l3c::trsm_blocked('R', 'U', 'C', 'N', count, n, alpha, a.data(), k, want.data() + first, m);
            }
            EXPECT_EQ(l3c::first_diff(want, got), -1);
        }
    omp_set_num_threads(4);
}

// More threads than right-hand sides: each is solved once, by one thread.
TEST(F06zjf, MoreThreadsThanRightHandSides) {
    std::mt19937_64 rng(500);
    const int m = 40, n = 2, lda = m;
    const Mat a = triangle<double>(rng, m, lda, 'L', 'N'), b0 = l3c::random<double>(rng, static_cast<long>(m) * n);
    omp_set_num_threads(8);
    Mat got = b0, want = b0;
    const Z alpha(1, 0);
    f06zjf_("L", "L", "N", "N", &m, &n, &alpha, a.data(), &lda, got.data(), &m, 1, 1, 1, 1);
    // One column per thread: each column is a lone column of the kernel.
    for (int j = 0; j < n; ++j)
        l3c::trsm_kernel('L', 'L', 'N', 'N', m, 1, alpha, a.data(), lda, want.data() + static_cast<long>(j) * m, m);
    EXPECT_EQ(l3c::first_diff(want, got), -1);
    omp_set_num_threads(4);
}

// Workspace protocol: the kernel answers 100000 whatever its arguments, the
// product 1, a level the largest answer below it; the driver reports the
// rounded length it used; alpha = 0 at a level clears B and answers 0.
TEST(F06zjf, WorkspaceProtocol) {
    const int m = 600, n = 2, q = -1, zero = 0;
    Mat a(static_cast<long>(m) * m, Z(1, 0)), b(static_cast<long>(m) * n, Z(3, 0));
    const Z one(1, 0), z(0, 0);
    Z work(0);
    f06zjzn_("X", "U", "N", "N", &m, &n, &one, a.data(), &m, b.data(), &m, &work, &q, 1, 1, 1, 1);
    EXPECT_EQ(work, Z(100000, 0));
    f06zazn_("N", "N", &m, &n, &m, &one, a.data(), &m, b.data(), &m, &one, b.data(), &m, &work, &q, 1, 1);
    EXPECT_EQ(work, Z(1, 0));
    EXPECT_EQ(b[0], Z(3, 0));   // a query computes nothing
    f06zjwn_("L", "U", "N", "N", &m, &n, &one, a.data(), &m, b.data(), &m, &work, &q, 1, 1, 1, 1);
    EXPECT_EQ(work, Z(100000, 0));
    EXPECT_EQ(b[0], Z(3, 0));
    f06zjwn_("L", "U", "N", "N", &m, &n, &z, a.data(), &m, b.data(), &m, &work, &q, 1, 1, 1, 1);
    EXPECT_EQ(work, Z(0, 0));
    EXPECT_EQ(b[0], Z(0, 0));
    Z used(0);
    Mat t(static_cast<long>(m) * m, Z(0, 0));
    for (int i = 0; i < m; ++i) t[i + static_cast<long>(i) * m] = Z(2, 0);
    b.assign(b.size(), Z(3, 0));
    f06zjvn_("L", "U", "N", "N", &m, &n, &one, t.data(), &m, b.data(), &m, &used, &zero, "X", 1, 1, 1, 1, 1);
    EXPECT_EQ(used, Z(100032, 0));
    EXPECT_EQ(b[5], Z(1.5, 0));
}

// alpha = (0, 0) or (-0, +0) clears B without reading A; (0, NaN) is not zero.
TEST(F06zjf, ZeroAlphaAndEmptyShapes) {
    const int m = 3, n = 2, ld = 3, z = 0;
    const Mat a(9, kZNaN);
    for (Z alpha : {Z(0, 0), Z(-0.0, 0)}) {
        Mat b(6, kZNaN);
        f06zjf_("L", "U", "C", "N", &m, &n, &alpha, a.data(), &ld, b.data(), &ld, 1, 1, 1, 1);
        for (const Z& x : b) EXPECT_TRUE(l3c::same_bits(x.real(), 0.0) && l3c::same_bits(x.imag(), 0.0));
    }
    Mat b(6, Z(1, 1));
    const Z nan_alpha(0, kNaN);
    f06zjf_("R", "L", "N", "U", &m, &n, &nan_alpha, a.data(), &ld, b.data(), &ld, 1, 1, 1, 1);
    EXPECT_TRUE(std::isnan(b[0].real()));
    Mat keep(6, Z(5, 6));
    const Z one(1, 0);
    f06zjf_("L", "U", "N", "N", &z, &n, &one, a.data(), &ld, keep.data(), &ld, 1, 1, 1, 1);
    f06zjf_("R", "U", "N", "N", &m, &z, &one, a.data(), &ld, keep.data(), &ld, 1, 1, 1, 1);
    for (const Z& x : keep) EXPECT_EQ(x, Z(5, 6));
}

// The export under the published name is the engine, untraced; with
// CALL_VENDOR the trace layer reaches it too.
TEST(F06zjf, ZtrsmExportAndCallVendor) {
    std::mt19937_64 rng(600);
    const int m = 20, n = 3, yes = 1, sorder = 1;
    const Mat a = triangle<double>(rng, m, m, 'U', 'N'), b0 = l3c::random<double>(rng, static_cast<long>(m) * n);
    Mat x1 = b0, x2 = b0, x3 = b0;
    const Z alpha(1, -2);
    ztrsm_("L", "U", "C", "N", &m, &n, &alpha, a.data(), &m, x1.data(), &m, 1, 1, 1, 1);
    f06zjf_("L", "U", "C", "N", &m, &n, &alpha, a.data(), &m, x2.data(), &m, 1, 1, 1, 1);
    f06zjft_(&yes, &sorder, "L", "U", "C", "N", &m, &n, &alpha, a.data(), &m, x3.data(), &m, "F06ZJF/ZTRSM", 1, 1, 1, 1,
             12);
    EXPECT_EQ(l3c::first_diff(x1, x2), -1);
    EXPECT_EQ(l3c::first_diff(x1, x3), -1);
}

struct BadTrsm {
    const char *side, *uplo, *trans, *diag;
    int m, n, lda, ldb, info;
};
constexpr BadTrsm kBadTrsm[] = {
    {"X", "U", "N", "N", 1, 1, 1, 1, 1}, {"L", "X", "N", "N", 1, 1, 1, 1, 2}, {"L", "U", "X", "N", 1, 1, 1, 1, 3},
    {"L", "U", "N", "X", 1, 1, 1, 1, 4}, {"L", "U", "N", "N", -1, 1, 1, 1, 5}, {"L", "U", "N", "N", 1, -1, 1, 1, 6},
    {"L", "U", "N", "N", 0, 1, 0, 1, 9}, {"R", "U", "N", "N", 1, 0, 0, 1, 9},  {"R", "L", "c", "U", 2, 3, 2, 2, 9},
    {"L", "U", "N", "N", 3, 1, 3, 2, 11},
};

TEST(F06zjf, BadArgumentsLeaveBUntouched) {
    qv::testing::reporter_silent();
    for (const auto& c : kBadTrsm) {
        SCOPED_TRACE(c.info);
        Mat a(16, Z(1, 0)), b(16, Z(3, 4)), b2 = b, b3 = b;
        const Z alpha(2, 0);
        Z work(-1, 0);
        const int lwork = 0;
        f06zjf_(c.side, c.uplo, c.trans, c.diag, &c.m, &c.n, &alpha, a.data(), &c.lda, b.data(), &c.ldb, 1, 1, 1, 1);
        f06zjun_(c.side, c.uplo, c.trans, c.diag, &c.m, &c.n, &alpha, a.data(), &c.lda, b2.data(), &c.ldb, "X", 1, 1,
                 1, 1, 1);
        f06zjzn_(c.side, c.uplo, c.trans, c.diag, &c.m, &c.n, &alpha, a.data(), &c.lda, b3.data(), &c.ldb, &work,
                 &lwork, 1, 1, 1, 1);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(b[i], Z(3, 4));
            EXPECT_EQ(b2[i], Z(3, 4));
            EXPECT_EQ(b3[i], Z(3, 4));
        }
        EXPECT_EQ(work, Z(-1, 0));
    }
}

TEST(F06zjfDeathTest, MessagesNameTheCaller) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int m = 2, n = 2, lda = 1, lwork = 0;
    Z a[4] = {}, b[4] = {}, work;
    const Z one(1, 0);
    EXPECT_EXIT(
        {
            dup2(2, 1);
            ztrsm_("L", "U", "N", "N", &m, &n, &one, a, &lda, b, &m, 1, 1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06ZJF/ZTRSM parameter number  9 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f06zjzn_("L", "U", "N", "Q", &m, &n, &one, a, &m, b, &m, &work, &lwork, 1, 1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06ZJZN parameter number  4 had an illegal value");
}

}  // namespace
