// General matrix multiply: bit-for-bit agreement with the blocked model on
// random shapes (all transpose letters, sizes off every block boundary),
// the alpha/beta rules, the single-precision twin, bad arguments.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/qv_test.hpp"
#include "f/f06_l3_model.hpp"
#include "qorvex/f06_level3.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Shape {
    char ta, tb;
    int m, n, k;
};

// Sizes that cross the 36-element blocks of C, the 36/18 inner blocks and
// the packed panels (180 deep, 384 rows, 2016 columns) of the fast paths.
constexpr Shape kShapes[] = {
    {'N', 'N', 1, 1, 1},      {'N', 'N', 37, 37, 37},   {'T', 'N', 37, 37, 37},  {'N', 'T', 37, 37, 37},
    {'C', 'c', 37, 37, 37},   {'n', 't', 35, 71, 19},   {'N', 'N', 385, 13, 181}, {'T', 'T', 200, 41, 433},
    {'N', 'T', 97, 130, 451}, {'C', 'N', 5, 2030, 40},  {'N', 'N', 250, 2020, 7}, {'t', 'n', 17, 3, 1000},
    {'N', 'C', 300, 29, 218}, {'N', 'N', 9, 2, 0},
};

template <class T>
void check_gemm(const Shape& s, T alpha, T beta, unsigned seed) {
    std::mt19937_64 rng(seed);
    const bool ta = s.ta != 'N' && s.ta != 'n', tb = s.tb != 'N' && s.tb != 'n';
    const int lda = std::max(1, (ta ? s.k : s.m) + 2), ldb = std::max(1, (tb ? s.n : s.k) + 1), ldc = s.m + 3;
    const auto a = l3model::random_matrix<T>(rng, lda, ta ? s.m : s.k, lda);
    const auto b = l3model::random_matrix<T>(rng, ldb, tb ? s.k : s.n, ldb);
    auto want = l3model::random_matrix<T>(rng, ldc, s.n, ldc);
    auto got = want;
    l3model::gemm(s.ta, s.tb, s.m, s.n, s.k, alpha, a.data(), lda, b.data(), ldb, beta, want.data(), ldc);
    if constexpr (std::is_same_v<T, double>)
        f06yaf_(&s.ta, &s.tb, &s.m, &s.n, &s.k, &alpha, a.data(), &lda, b.data(), &ldb, &beta, got.data(), &ldc, 1, 1);
    else
        f06yaen_(&s.ta, &s.tb, &s.m, &s.n, &s.k, &alpha, a.data(), &lda, b.data(), &ldb, &beta, got.data(), &ldc,
                 "F06YAE", 1, 1, 6);
    EXPECT_EQ(l3model::first_diff(want, got), -1);
}

TEST(F06yaf, MatchesBlockedModelBitForBit) {
    unsigned seed = 1;
    for (const Shape& s : kShapes)
        for (double beta : {0.0, 1.0, -0.75}) {
            SCOPED_TRACE(std::string(1, s.ta) + s.tb + " " + std::to_string(s.m) + "x" + std::to_string(s.n) + "x" +
                         std::to_string(s.k) + " beta " + std::to_string(beta));
            check_gemm<double>(s, 1.25, beta, seed++);
        }
}

TEST(F06yaen, MatchesBlockedModelBitForBit) {
    unsigned seed = 100;
    for (const Shape& s : kShapes) {
        if (static_cast<long>(s.m) * s.n * s.k > 2000000) continue;
        SCOPED_TRACE(std::string(1, s.ta) + s.tb + " " + std::to_string(s.m));
        check_gemm<float>(s, -0.5f, 0.25f, seed++);
    }
}

// The inner blocks are 18 deep only when op(B) alone is transposed, so the
// same product with K = 37 rounds differently in that case.
TEST(F06yaf, InnerBlockDependsOnTransposeCase) {
    const int m = 1, n = 1, k = 37, ld = 37;
    std::vector<double> a(37), b(37);
    // With one block of 36, 1 is lost against 2^53 before -2^53 cancels it;
    // with blocks of 18 it is kept apart and survives.
    for (int l = 0; l < k; ++l) {
        a[l] = 1.0;
        b[l] = l == 0 ? 1.0 : l == 18 ? 0x1p53 : l == 19 ? -0x1p53 : 0.0;
    }
    const double one = 1.0, zero = 0.0;
    double c_nn = 0, c_nt = 0, c_tn = 0;
    f06yaf_("T", "N", &m, &n, &k, &one, a.data(), &ld, b.data(), &ld, &zero, &c_tn, &m, 1, 1);
    f06yaf_("N", "T", &m, &n, &k, &one, a.data(), &m, b.data(), &n, &zero, &c_nt, &m, 1, 1);
    f06yaf_("N", "N", &m, &n, &k, &one, a.data(), &m, b.data(), &ld, &zero, &c_nn, &m, 1, 1);
    EXPECT_EQ(c_nn, c_tn);
    EXPECT_EQ(c_nn, 0.0);
    EXPECT_EQ(c_nt, 1.0);
    std::vector<double> model(1, 0.0);
    l3model::gemm('N', 'T', m, n, k, one, a.data(), m, b.data(), n, zero, model.data(), m);
    EXPECT_TRUE(l3model::same_bits(model[0], c_nt));
}

struct ScalarCase {
    const char* note;
    double alpha, beta;
    int k;
    double c_in;     // every element of C on entry
    double want;     // NaN: every element NaN; otherwise the exact value
    bool c_untouched;
};

// A and B hold NaNs, so whenever they are read the result is NaN.
constexpr ScalarCase kScalarCases[] = {
    {"alpha 0, beta 1: C untouched", 0.0, 1.0, 3, kNaN, kNaN, true},
    {"k 0, beta 1: C untouched", 2.0, 1.0, 0, 5.0, 5.0, true},
    {"alpha 0, beta 0: zeros over NaN", 0.0, 0.0, 3, kNaN, 0.0, false},
    {"alpha -0, beta -0: +0", -0.0, -0.0, 3, kNaN, 0.0, false},
    {"alpha 0, beta 2: scaled, A and B unread", 0.0, 2.0, 3, 1.5, 3.0, false},
    {"alpha 0, beta NaN: NaN", 0.0, kNaN, 3, 1.0, kNaN, false},
    {"k 0, beta 0: zeros, A and B unread", 3.0, 0.0, 0, kNaN, 0.0, false},
    {"k 0, beta -1: negated", 3.0, -1.0, 0, 2.0, -2.0, false},
};

TEST(F06yaf, AlphaBetaRules) {
    for (const auto& c : kScalarCases) {
        SCOPED_TRACE(c.note);
        const int m = 3, n = 2, k = c.k, ld = 3;
        std::vector<double> a(9, kNaN), b(9, kNaN), cm(6, c.c_in);
        f06yaf_("N", "N", &m, &n, &k, &c.alpha, a.data(), &ld, b.data(), &ld, &c.beta, cm.data(), &ld, 1, 1);
        for (double x : cm) {
            if (std::isnan(c.want)) EXPECT_TRUE(std::isnan(x));
            else EXPECT_TRUE(l3model::same_bits(x, c.want)) << x;
        }
    }
}

TEST(F06yaf, BetaZeroWipesNaNAndRowsBeyondMStayUntouched) {
    const int m = 37, n = 5, k = 40, ldc = 40;
    std::mt19937_64 rng(9);
    auto a = l3model::random_matrix<double>(rng, m, k, m);
    auto b = l3model::random_matrix<double>(rng, k, n, k);
    std::vector<double> c(static_cast<std::size_t>(ldc) * n, kNaN);
    for (int j = 0; j < n; ++j) c[m + 1 + j * ldc] = 7.0;
    const double alpha = -1.0, beta = 0.0;
    f06yaf_("N", "N", &m, &n, &k, &alpha, a.data(), &m, b.data(), &k, &beta, c.data(), &ldc, 1, 1);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < m; ++i) EXPECT_FALSE(std::isnan(c[i + j * ldc]));
        EXPECT_TRUE(std::isnan(c[m + j * ldc]));
        EXPECT_EQ(c[m + 1 + j * ldc], 7.0);
    }
}

TEST(F06yaf, NaNAlphaSpreadsWhenKPositive) {
    const int m = 2, n = 2, k = 1;
    const double a[2] = {1, 2}, b[2] = {3, 4}, alpha = kNaN, beta = 0.0;
    double c[4] = {0, 0, 0, 0};
    f06yaf_("N", "N", &m, &n, &k, &alpha, a, &m, b, &k, &beta, c, &m, 1, 1);
    for (double x : c) EXPECT_TRUE(std::isnan(x));
}

struct BadCall {
    const char* ta;
    const char* tb;
    int m, n, k, lda, ldb, ldc;
    int info;
};

constexpr BadCall kBadCalls[] = {
    {"X", "Y", -1, 1, 1, 1, 1, 1, 1},  {"n", "Q", 1, 1, 1, 1, 1, 1, 2},  {"N", "N", -1, 1, 1, 1, 1, 1, 3},
    {"N", "N", 1, -1, 1, 1, 1, 1, 4},  {"N", "N", 1, 1, -1, 1, 1, 1, 5}, {"N", "N", 0, 1, 1, 0, 1, 1, 8},
    {"T", "N", 4, 1, 3, 2, 3, 4, 8},   {"N", "N", 2, 2, 3, 2, 2, 2, 10}, {"N", "C", 2, 3, 1, 2, 2, 2, 10},
    {"N", "N", 0, 1, 1, 1, 1, 0, 13},
};

TEST(F06yaf, BadArgumentsLeaveCUntouched) {
    qv::testing::reporter_silent();
    for (const auto& bc : kBadCalls) {
        SCOPED_TRACE(bc.info);
        std::vector<double> a(64, 1.0), b(64, 1.0), c(64, 3.0);
        const double alpha = 1.0, beta = 0.0;
        f06yaf_(bc.ta, bc.tb, &bc.m, &bc.n, &bc.k, &alpha, a.data(), &bc.lda, b.data(), &bc.ldb, &beta, c.data(),
                &bc.ldc, 1, 1);
        for (double x : c) EXPECT_EQ(x, 3.0);
    }
}

// Normal mode: one line on unit 6, then the process stops (exit status 0).
// The child sends unit 6 to stderr, where the death-test matcher looks.
TEST(F06yafDeathTest, BadArgumentStopsWithMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int m = 2, n = 2, k = 2, lda = 1;
    double a[4] = {}, b[4] = {}, c[4] = {};
    const double one = 1.0;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f06yaf_("N", "N", &m, &n, &k, &one, a, &lda, b, &k, &one, c, &m, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06YAF/DGEMM parameter number  8 had an illegal value");
}

}  // namespace
