// Triangular solve: residuals for every SIDE/UPLO/TRANSA/DIAG on orders that
// cross the kernel's blocks of 32 and the levels' cuts at 256, 512 and 1024;
// the element order of the kernel's groups; thread shares; the workspace
// protocol; the zero, unit-diagonal and bad-argument rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/qv_test.hpp"
#include "f/f06_l3_model.hpp"
#include "qorvex/f06_level3.h"
#include "qorvex/services.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The thread count of the next parallel regions, through the library's own
// thread service (the test program does not link the OpenMP run time).
void omp_set_num_threads(int t) { w01aatn_(&t); }

// A well-conditioned triangle (dominant diagonal) in full storage; the other
// triangle holds NaNs, which must never be read.
template <class T>
std::vector<T> triangle(std::mt19937_64& rng, int k, int lda, bool upper, bool unit) {
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<T> a(static_cast<std::size_t>(lda) * std::max(k, 1), std::numeric_limits<T>::quiet_NaN());
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i) {
            if (i == j) a[i + j * lda] = unit ? std::numeric_limits<T>::quiet_NaN() : T(2 + u(rng));
            else if ((i < j) == upper) a[i + j * lda] = T(u(rng) / std::sqrt(double(k)));
        }
    return a;
}

// max |op(A)·X − alpha·B| (or X·op(A)), relative to the sizes involved.
template <class T>
double residual(char side, char uplo, char trans, char diag, int m, int n, T alpha, const std::vector<T>& a, int lda,
                const std::vector<T>& b, const std::vector<T>& x, int ldb) {
    const bool left = side == 'L', upper = uplo == 'U', tr = trans != 'N', unit = diag == 'U';
    const int k = left ? m : n;
    auto opa = [&](int i, int j) -> long double {   // op(A)(i, j) as a full matrix
        if (tr) std::swap(i, j);
        if (i == j) return unit ? 1.0L : a[i + j * lda];
        if ((i < j) != upper) return 0.0L;
        return a[i + j * lda];
    };
    long double worst = 0, xmax = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) {
            long double s = 0;
            for (int q = 0; q < k; ++q)
                s += left ? opa(i, q) * x[q + j * ldb] : x[i + q * ldb] * opa(q, j);
            worst = std::max(worst, std::fabs(s - static_cast<long double>(alpha) * b[i + j * ldb]));
            xmax = std::max(xmax, std::fabs(static_cast<long double>(x[i + j * ldb])));
        }
    const double eps = std::numeric_limits<T>::epsilon();
    return static_cast<double>(worst / ((xmax + 1) * k * eps));
}

struct Combo {
    char side, uplo, trans, diag;
};

std::vector<Combo> all_combos() {
    std::vector<Combo> out;
    for (char s : {'L', 'R'})
        for (char u : {'U', 'L'})
            for (char t : {'N', 'T', 'C'})
                for (char d : {'N', 'U'}) out.push_back({s, u, t, d});
    return out;
}

std::string name_of(const Combo& c, int m, int n) {
    return std::string{c.side, c.uplo, c.trans, c.diag} + " " + std::to_string(m) + "x" + std::to_string(n);
}

using Solver = void (*)(const Combo&, int, int, double, const double*, int, double*, int);

void solve_entry(const Combo& c, int m, int n, double alpha, const double* a, int lda, double* b, int ldb) {
    f06yjf_(&c.side, &c.uplo, &c.trans, &c.diag, &m, &n, &alpha, a, &lda, b, &ldb, 1, 1, 1, 1);
}
void solve_unblocked(const Combo& c, int m, int n, double alpha, const double* a, int lda, double* b, int ldb) {
    f06yjun_(&c.side, &c.uplo, &c.trans, &c.diag, &m, &n, &alpha, a, &lda, b, &ldb, "F06YJF/DTRSM", 1, 1, 1, 1, 12);
}

void check_residuals(Solver solve, const std::vector<std::pair<int, int>>& sizes) {
    std::mt19937_64 rng(11);
    for (const Combo& c : all_combos())
        for (auto [m, n] : sizes) {
            SCOPED_TRACE(name_of(c, m, n));
            const int k = c.side == 'L' ? m : n, lda = k + 1, ldb = m + 2;
            const auto a = triangle<double>(rng, k, lda, c.uplo == 'U', c.diag == 'U');
            const auto b = l3model::random_matrix<double>(rng, ldb, n, ldb);
            auto x = b;
            solve(c, m, n, -1.5, a.data(), lda, x.data(), ldb);
            EXPECT_LT(residual(c.side, c.uplo, c.trans, c.diag, m, n, -1.5, a, lda, b, x, ldb), 30.0);
            for (int j = 0; j < n; ++j)   // rows past M are never touched
                EXPECT_TRUE(l3model::same_bits(x[m + j * ldb], b[m + j * ldb]));
        }
}

TEST(F06yjf, ResidualsAcrossBlockSizes) {
    omp_set_num_threads(3);
    check_residuals(solve_entry, {{1, 1}, {6, 5}, {32, 3}, {33, 2}, {70, 9}, {9, 70}, {257, 4}, {4, 257}});
}

TEST(F06yjf, ResidualsAcrossLevelCuts) {
    omp_set_num_threads(4);
    // 513 and 1025 make the second and the first level cut; 1100 cuts at
    // every level (550 → 275 → 138 and 137).
    check_residuals(solve_entry, {{513, 3}, {3, 513}, {1100, 2}});
}

TEST(F06yjun, ResidualsOfUnblockedSolver) {
    check_residuals(solve_unblocked, {{1, 1}, {7, 5}, {40, 3}, {3, 40}});
}

TEST(F06yjen, SinglePrecisionTwinSolves) {
    std::mt19937_64 rng(5);
    for (const Combo& c : all_combos()) {
        SCOPED_TRACE(name_of(c, 9, 4));
        const int m = 9, n = 4, k = c.side == 'L' ? m : n, lda = k, ldb = m;
        const auto a = triangle<float>(rng, k, lda, c.uplo == 'U', c.diag == 'U');
        const auto b = l3model::random_matrix<float>(rng, ldb, n, ldb);
        auto x = b;
        const float alpha = 2.0f;
        f06yjen_(&c.side, &c.uplo, &c.trans, &c.diag, &m, &n, &alpha, a.data(), &lda, x.data(), &ldb, "S", 1, 1, 1, 1,
                 1);
        EXPECT_LT(residual<float>(c.side, c.uplo, c.trans, c.diag, m, n, alpha, a, lda, b, x, ldb), 30.0);
    }
}

// The outside multiply the solve uses, reached through the library's own
// forward to it (f06yazn with an ordinary LWORK).
l3model::Gemm vendor_gemm() {
    return [](const char* ta, const char* tb, const int* m, const int* n, const int* k, const double* alpha,
              const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
              const int* ldc, std::size_t, std::size_t) {
        double work = 0;
        const int lwork = 0;
        f06yazn_(ta, tb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc, &work, &lwork, 1, 1);
    };
}

// The kernel against its model, bit for bit, on orders around its blocks of
// 32 (short block first or last, one or several blocks) and right-hand-side
// counts that are odd and even, with the transposed letters and a unit
// diagonal among them.
TEST(F06yjzn, MatchesKernelModelBitForBit) {
    std::mt19937_64 rng(41);
    for (const Combo& c : all_combos())
        for (auto [k, rhs] : {std::pair{1, 1}, {2, 3}, {3, 2}, {5, 4}, {31, 7}, {32, 2}, {33, 5}, {45, 6}, {70, 3},
                              {101, 8}, {256, 5}}) {
            const int m = c.side == 'L' ? k : rhs, n = c.side == 'L' ? rhs : k, lda = k + 1, ldb = m + 1;
            SCOPED_TRACE(name_of(c, m, n));
            const auto a = triangle<double>(rng, k, lda, c.uplo == 'U', c.diag == 'U');
            const auto b = l3model::random_matrix<double>(rng, ldb, n, ldb);
            auto want = b, got = b;
            const double alpha = -0.625;
            double work = 0;
            const int lwork = 0;
            l3model::trsm_kernel(c.side, c.uplo, c.trans, c.diag, m, n, alpha, a.data(), lda, want.data(), ldb,
                                 vendor_gemm());
            f06yjzn_(&c.side, &c.uplo, &c.trans, &c.diag, &m, &n, &alpha, a.data(), &lda, got.data(), &ldb, &work,
                     &lwork, 1, 1, 1, 1);
            EXPECT_EQ(l3model::first_diff(want, got), -1);
        }
}

// One thread through the engine: the levels' cuts (1025 → 513 + 512, each
// cut again at 512 and 256) over the kernel, against the models.
TEST(F06yjf, MatchesLevelModelOnOneThread) {
    omp_set_num_threads(1);
    std::mt19937_64 rng(42);
    for (const Combo& c : all_combos()) {
        if (c.trans == 'C') continue;
        const int k = 1025, rhs = 3, m = c.side == 'L' ? k : rhs, n = c.side == 'L' ? rhs : k, lda = k, ldb = m;
        SCOPED_TRACE(name_of(c, m, n));
        const auto a = triangle<double>(rng, k, lda, c.uplo == 'U', c.diag == 'U');
        const auto b = l3model::random_matrix<double>(rng, ldb, n, ldb);
        auto want = b, got = b;
        l3model::trsm_levels(1024, c.side, c.uplo, c.trans, c.diag, m, n, 1.5, a.data(), lda, want.data(), ldb,
                             vendor_gemm());
        solve_entry(c, m, n, 1.5, a.data(), lda, got.data(), ldb);
        EXPECT_EQ(l3model::first_diff(want, got), -1);
    }
}

// The kernel's group of four rows: for lower, no transpose, M = 6 and a pair
// of columns, rows 1 and 2 are single rows and rows 3 to 6 one group, so row
// 6 is ((((( +0 + p1) + p2) + b6) + p5) + p4) + p3, times 1/A(6,6); a lone
// column sums it in plain ascending order.
TEST(F06yjf, KernelGroupOrder) {
    omp_set_num_threads(1);
    const int m = 6, lda = 6;
    std::mt19937_64 rng(21);
    auto a = triangle<double>(rng, m, lda, false, false);
    for (int n : {2, 1}) {
        SCOPED_TRACE(n);
        std::vector<double> b(static_cast<std::size_t>(m) * n);
        for (double& v : b) v = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng), 20);
        auto x = b;
        const double alpha = 1.0;
        f06yjf_("L", "L", "N", "N", &m, &n, &alpha, a.data(), &lda, x.data(), &m, 1, 1, 1, 1);
        const int j = n - 1;
        auto p = [&](int k) { return (-a[5 + k * lda]) * x[k + j * m]; };
        const double b6 = alpha * b[5 + j * m], d6 = 1.0 / a[5 + 5 * lda];
        const double want = n == 2 ? (((((0.0 + p(0)) + p(1)) + b6) + p(4)) + p(3)) + p(2)
                                   : (((((0.0 + p(0)) + p(1)) + p(2)) + p(3)) + p(4)) + b6;
        EXPECT_TRUE(l3model::same_bits(x[5 + j * m], want * d6));
    }
}

// Right side: every row goes through the same operations whatever the
// share, so the thread count does not change a bit as long as the order is
// one diagonal block. (Beyond 32 the block products are the outside
// multiply's, whose rounding may depend on the share's row count.)
TEST(F06yjf, RightSideIndependentOfThreadCount) {
    std::mt19937_64 rng(8);
    for (const Combo& c : all_combos()) {
        if (c.side != 'R') continue;
        for (int n : {1, 9, 32}) {
            SCOPED_TRACE(name_of(c, 37, n));
            const int m = 37, lda = n, ldb = m;
            const auto a = triangle<double>(rng, n, lda, c.uplo == 'U', c.diag == 'U');
            const auto b = l3model::random_matrix<double>(rng, ldb, n, ldb);
            std::vector<double> x[3] = {b, b, b};
            const int threads[3] = {1, 2, 5};
            for (int t = 0; t < 3; ++t) {
                omp_set_num_threads(threads[t]);
                solve_entry(c, m, n, 0.5, a.data(), lda, x[t].data(), ldb);
            }
            EXPECT_EQ(l3model::first_diff(x[0], x[1]), -1);
            EXPECT_EQ(l3model::first_diff(x[0], x[2]), -1);
        }
    }
}

// Left side, N = 3: one thread solves column 1 alone and columns 2-3 as a
// pair; three threads solve each column alone. Column 1 agrees bit for bit,
// and a lone column on one thread agrees with the same column on three.
TEST(F06yjf, LeftSideSharesAndLoneColumns) {
    std::mt19937_64 rng(4);
    const int m = 45, n = 3, lda = m;
    const auto a = triangle<double>(rng, m, lda, true, false);
    const auto b = l3model::random_matrix<double>(rng, m, n, m);
    auto one = b, three = b;
    const double alpha = 3.0;
    omp_set_num_threads(1);
    f06yjf_("L", "U", "T", "N", &m, &n, &alpha, a.data(), &lda, one.data(), &m, 1, 1, 1, 1);
    omp_set_num_threads(3);
    f06yjf_("L", "U", "T", "N", &m, &n, &alpha, a.data(), &lda, three.data(), &m, 1, 1, 1, 1);
    for (int i = 0; i < m; ++i) EXPECT_TRUE(l3model::same_bits(one[i], three[i]));
    // Column 3 alone on one thread is column 3 of the three-thread run.
    std::vector<double> col(b.begin() + 2 * m, b.begin() + 3 * m);
    const int n1 = 1;
    omp_set_num_threads(1);
    f06yjf_("L", "U", "T", "N", &m, &n1, &alpha, a.data(), &lda, col.data(), &m, 1, 1, 1, 1);
    for (int i = 0; i < m; ++i) EXPECT_TRUE(l3model::same_bits(col[i], three[i + 2 * m]));
}

TEST(F06yjf, MoreThreadsThanRightHandSides) {
    std::mt19937_64 rng(6);
    omp_set_num_threads(8);
    const int m = 40, n = 3, lda = m;
    const auto a = triangle<double>(rng, m, lda, false, false);
    const auto b = l3model::random_matrix<double>(rng, m, n, m);
    auto x = b;
    solve_entry({'L', 'L', 'N', 'N'}, m, n, 1.0, a.data(), lda, x.data(), m);
    EXPECT_LT(residual('L', 'L', 'N', 'N', m, n, 1.0, a, lda, b, x, m), 30.0);
}

TEST(F06yjf, TransposeLettersAndCase) {
    std::mt19937_64 rng(2);
    omp_set_num_threads(2);
    const int m = 50, n = 6, lda = m;
    const auto a = triangle<double>(rng, m, lda, true, false);
    const auto b = l3model::random_matrix<double>(rng, m, n, m);
    auto t = b, c = b, lower = b;
    const double alpha = 1.0;
    f06yjf_("L", "U", "T", "N", &m, &n, &alpha, a.data(), &lda, t.data(), &m, 1, 1, 1, 1);
    f06yjf_("L", "U", "C", "N", &m, &n, &alpha, a.data(), &lda, c.data(), &m, 1, 1, 1, 1);
    f06yjf_("left", "upper", "conjugate", "non-unit", &m, &n, &alpha, a.data(), &lda, lower.data(), &m, 4, 5, 9, 8);
    EXPECT_EQ(l3model::first_diff(t, c), -1);
    EXPECT_EQ(l3model::first_diff(t, lower), -1);
}

TEST(F06yjf, UnitDiagonalIsNotRead) {
    std::mt19937_64 rng(12);
    omp_set_num_threads(2);
    for (const Combo& c : all_combos()) {
        if (c.diag != 'U') continue;
        SCOPED_TRACE(name_of(c, 40, 40));
        const int m = 40, n = 40, lda = 40;
        auto a = triangle<double>(rng, 40, lda, c.uplo == 'U', true);   // NaN diagonal
        auto ones = a;
        for (int i = 0; i < 40; ++i) ones[i + i * lda] = 1.0;
        const auto b = l3model::random_matrix<double>(rng, m, n, m);
        auto x = b, y = b;
        solve_entry(c, m, n, 2.0, a.data(), lda, x.data(), m);
        Combo cn = c;
        cn.diag = 'N';
        solve_entry(cn, m, n, 2.0, ones.data(), lda, y.data(), m);
        EXPECT_EQ(l3model::first_diff(x, y), -1);
    }
}

TEST(F06yjf, ZeroAlphaAndEmptyShapes) {
    const int m = 3, n = 2, ld = 3, zero = 0;
    std::vector<double> a(9, kNaN), b(6, kNaN);
    for (double alpha : {0.0, -0.0}) {
        f06yjf_("R", "L", "N", "N", &m, &n, &alpha, a.data(), &ld, b.data(), &ld, 1, 1, 1, 1);
        for (double x : b) EXPECT_TRUE(l3model::same_bits(x, 0.0));
    }
    std::vector<double> c(6, 5.0);
    const double nan = kNaN;
    f06yjf_("L", "U", "N", "N", &zero, &n, &nan, a.data(), &ld, c.data(), &ld, 1, 1, 1, 1);
    f06yjf_("L", "U", "N", "N", &m, &zero, &nan, a.data(), &ld, c.data(), &ld, 1, 1, 1, 1);
    for (double x : c) EXPECT_EQ(x, 5.0);
}

// A subnormal alpha has no finite reciprocal; the products that fold solved
// blocks must not turn that into infinities (the order has several blocks
// here, M = 70, and no level cut).
TEST(F06yjf, SubnormalAlphaSolvesAcrossBlocks) {
    std::mt19937_64 rng(17);
    omp_set_num_threads(2);
    for (const Combo& c : all_combos()) {
        if (c.diag != 'N') continue;
        SCOPED_TRACE(name_of(c, 70, 70));
        const int m = 70, n = 70, lda = 70;
        const auto a = triangle<double>(rng, 70, lda, c.uplo == 'U', false);
        auto b = l3model::random_matrix<double>(rng, m, n, m);
        for (double& v : b) v *= 0x1p300;   // keeps alpha·B in the normal range
        auto x = b;
        const double alpha = 0x1p-1060;
        solve_entry(c, m, n, alpha, a.data(), lda, x.data(), m);
        for (double v : x) ASSERT_TRUE(std::isfinite(v));
        // The same solve with alpha applied by hand.
        auto y = b;
        for (double& v : y) v *= alpha;
        solve_entry(c, m, n, 1.0, a.data(), lda, y.data(), m);
        for (std::size_t i = 0; i < x.size(); ++i) EXPECT_EQ(x[i], y[i]);
    }
}

// The direct right-side form negates a difference: a zero right-hand side
// gives -0.
TEST(F06yjf, RightDirectFormGivesNegativeZero) {
    const int m = 1, n = 1;
    const double a = 4.0, alpha = 1.0;
    double b = 0.0;
    f06yjf_("R", "U", "N", "N", &m, &n, &alpha, &a, &n, &b, &m, 1, 1, 1, 1);
    EXPECT_TRUE(std::signbit(b));
}

TEST(F06yjf, PublishedNameIsTheSameSolve) {
    std::mt19937_64 rng(13);
    omp_set_num_threads(3);
    const int m = 300, n = 11, lda = m;
    const auto a = triangle<double>(rng, m, lda, false, false);
    const auto b = l3model::random_matrix<double>(rng, m, n, m);
    auto x = b, y = b;
    const double alpha = 0.5;
    f06yjf_("L", "L", "T", "N", &m, &n, &alpha, a.data(), &lda, x.data(), &m, 1, 1, 1, 1);
    dtrsm_("L", "L", "T", "N", &m, &n, &alpha, a.data(), &lda, y.data(), &m, 1, 1, 1, 1);
    EXPECT_EQ(l3model::first_diff(x, y), -1);
}

// With SIDE 'L' and no transpose, a zero B(k,j) skips column k of A for
// column j, so an infinity there never meets a zero.
TEST(F06yjun, ZeroRightHandSideSkipsItsColumn) {
    const int m = 3, n = 1, lda = 3;
    std::vector<double> a = {2, kInf, 1, kNaN, 0.0, 1, kNaN, kNaN, 4};   // lower, A(2,2) = 0
    std::vector<double> b = {0.0, 0.0, 8.0};
    const double alpha = 1.0;
    f06yjun_("L", "L", "N", "N", &m, &n, &alpha, a.data(), &lda, b.data(), &lda, "X", 1, 1, 1, 1, 1);
    EXPECT_EQ(b[0], 0.0);
    EXPECT_EQ(b[1], 0.0);
    EXPECT_EQ(b[2], 2.0);
}

TEST(F06yjWorkspace, QueriesAndAnswers) {
    double work = -7.0;
    const int query = -1, ordinary = 0, m = 40, n = 3, ld = 40, zero = 0;
    const double one = 1.0;
    std::vector<double> a(1600, 0.5), b(120, 1.0);
    for (int i = 0; i < 40; ++i) a[i + i * 40] = 4.0;

    f06yjzn_("?", "?", "?", "?", &m, &n, &one, a.data(), &ld, b.data(), &ld, &work, &query, 1, 1, 1, 1);
    EXPECT_EQ(work, 100000.0);   // a query answers before any check
    work = -7.0;
    f06yjwn_("L", "U", "N", "N", &m, &n, &one, a.data(), &ld, b.data(), &ld, &work, &query, 1, 1, 1, 1);
    EXPECT_EQ(work, 100000.0);
    work = -7.0;
    f06yazn_("N", "N", &m, &n, &m, &one, a.data(), &ld, b.data(), &ld, &one, b.data(), &ld, &work, &query, 1, 1);
    EXPECT_EQ(work, 1.0);
    EXPECT_EQ(b[0], 1.0);   // a query computes nothing

    work = -7.0;
    f06yjzn_("L", "U", "N", "N", &m, &n, &one, a.data(), &ld, b.data(), &ld, &work, &ordinary, 1, 1, 1, 1);
    EXPECT_EQ(work, 100000.0);   // restored after the block products
    work = -7.0;
    f06yjzn_("L", "U", "N", "N", &zero, &n, &one, a.data(), &ld, b.data(), &ld, &work, &ordinary, 1, 1, 1, 1);
    EXPECT_EQ(work, -7.0);
    f06yjwn_("L", "U", "N", "N", &zero, &n, &one, a.data(), &ld, b.data(), &ld, &work, &ordinary, 1, 1, 1, 1);
    EXPECT_EQ(work, 0.0);

    work = -7.0;
    f06yjvn_("L", "U", "N", "N", &m, &n, &one, a.data(), &ld, b.data(), &ld, &work, &ordinary, "X", 1, 1, 1, 1, 1);
    EXPECT_EQ(work, 100032.0);   // the length it allocated
    work = -7.0;
    f06yjvn_("L", "U", "N", "N", &zero, &n, &one, a.data(), &ld, b.data(), &ld, &work, &ordinary, "X", 1, 1, 1, 1, 1);
    EXPECT_EQ(work, -7.0);
}

struct BadTrsm {
    const char *side, *uplo, *trans, *diag;
    int m, n, lda, ldb, info;
};

constexpr BadTrsm kBadTrsm[] = {
    {"X", "Y", "N", "N", 1, 1, 1, 1, 1}, {"L", " U", "N", "N", 1, 1, 1, 1, 2}, {"L", "U", "X", "N", 1, 1, 1, 1, 3},
    {"L", "U", "N", "X", 1, 1, 1, 1, 4}, {"L", "U", "N", "N", -1, 1, 1, 1, 5}, {"L", "U", "N", "N", 1, -1, 1, 1, 6},
    {"L", "U", "N", "N", 0, 1, 0, 1, 9}, {"R", "U", "N", "N", 1, 0, 0, 1, 9},  {"R", "L", "T", "U", 2, 3, 2, 2, 9},
    {"L", "U", "N", "N", 3, 1, 3, 2, 11},
};

TEST(F06yjf, BadArgumentsLeaveBUntouched) {
    qv::testing::reporter_silent();
    for (const auto& c : kBadTrsm) {
        SCOPED_TRACE(c.info);
        std::vector<double> a(16, 1.0), b(16, 3.0), b2(16, 3.0), b3(16, 3.0);
        const double alpha = 2.0;
        double work = -1.0;
        const int lwork = 0;
        f06yjf_(c.side, c.uplo, c.trans, c.diag, &c.m, &c.n, &alpha, a.data(), &c.lda, b.data(), &c.ldb, 1, 1, 1, 1);
        f06yjun_(c.side, c.uplo, c.trans, c.diag, &c.m, &c.n, &alpha, a.data(), &c.lda, b2.data(), &c.ldb, "X", 1, 1,
                 1, 1, 1);
        f06yjzn_(c.side, c.uplo, c.trans, c.diag, &c.m, &c.n, &alpha, a.data(), &c.lda, b3.data(), &c.ldb, &work,
                 &lwork, 1, 1, 1, 1);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(b[i], 3.0);
            EXPECT_EQ(b2[i], 3.0);
            EXPECT_EQ(b3[i], 3.0);
        }
        EXPECT_EQ(work, -1.0);
    }
}

TEST(F06yjfDeathTest, MessagesNameTheCaller) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int m = 2, n = 2, lda = 1, lwork = 0;
    double a[4] = {}, b[4] = {}, work = 0;
    const double one = 1.0;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            dtrsm_("L", "U", "N", "N", &m, &n, &one, a, &lda, b, &m, 1, 1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06YJF/DTRSM parameter number  9 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f06yjzn_("L", "U", "N", "Q", &m, &n, &one, a, &m, b, &m, &work, &lwork, 1, 1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06YJZN parameter number  4 had an illegal value");
}

}  // namespace
