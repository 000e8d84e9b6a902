// Symmetric and triangular multiply, rank-k and rank-2k updates: results
// against an exact-enough reference on every selector combination, the
// zero/one rules and skip tests, untouched triangles, bad arguments; and the
// level-3 trace layers (trace block, CALL_VENDOR).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "common/qv_test.hpp"
#include "f/f06_l3_model.hpp"
#include "qorvex/f06_level3.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kEps = std::numeric_limits<double>::epsilon();

using Mat = std::vector<double>;

// |got - want| within 8·k·eps of the sum of the magnitudes that made it.
void expect_close(double got, long double want, long double mag, int k, const std::string& where) {
    EXPECT_LE(std::fabs(static_cast<long double>(got) - want), 8.0L * (k + 2) * kEps * (mag + 1e-300L)) << where;
}

TEST(F06ycf, SymmetricMultiplyAllCases) {
    std::mt19937_64 rng(31);
    for (char side : {'L', 'R'})
        for (char uplo : {'U', 'L'})
            for (double beta : {0.0, 1.0, 0.5}) {
                const int m = 23, n = 17, na = side == 'L' ? m : n, lda = na + 1, ldb = m, ldc = m + 2;
                Mat a = l3model::random_matrix<double>(rng, lda, na, lda);
                for (int j = 0; j < na; ++j)   // the other triangle is never read
                    for (int i = 0; i < na; ++i)
                        if ((uplo == 'U') ? i > j : i < j) a[i + j * lda] = kNaN;
                const Mat b = l3model::random_matrix<double>(rng, ldb, n, ldb);
                const Mat c0 = l3model::random_matrix<double>(rng, ldc, n, ldc);
                Mat c = c0;
                if (beta == 0.0)
                    for (int j = 0; j < n; ++j) c[j * ldc] = kNaN;   // not read when beta = 0
                const double alpha = -1.25;
                f06ycf_(&side, &uplo, &m, &n, &alpha, a.data(), &lda, b.data(), &ldb, &beta, c.data(), &ldc, 1, 1);
                auto sym = [&](int i, int j) -> long double {
                    return ((uplo == 'U') == (i <= j)) ? a[i + j * lda] : a[j + i * lda];
                };
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < m; ++i) {
                        long double s = 0, mag = 0;
                        for (int q = 0; q < na; ++q) {
                            const long double t = side == 'L' ? sym(i, q) * b[q + j * ldb] : b[i + q * ldb] * sym(q, j);
                            s += t;
                            mag += std::fabs(t);
                        }
                        const long double want = alpha * s + (beta == 0 ? 0.0L : beta * c0[i + j * ldc]);
                        expect_close(c[i + j * ldc], want, std::fabs(alpha) * mag + std::fabs(beta * c0[i + j * ldc]),
                                     na, std::string{side, uplo} + " beta " + std::to_string(beta));
                    }
                for (int j = 0; j < n; ++j)   // rows past M untouched
                    EXPECT_EQ(c[m + j * ldc], c0[m + j * ldc]);
            }
}

TEST(F06ycf, ZeroAlpha) {
    const int m = 2, n = 2, ld = 2;
    Mat a(4, kNaN), b(4, kNaN);
    struct { double beta, c_in, want; } cases[] = {{1.0, kNaN, kNaN}, {0.0, kNaN, 0.0}, {3.0, 2.0, 6.0}};
    for (const auto& cs : cases) {
        Mat c(4, cs.c_in);
        const double alpha = 0.0;
        f06ycf_("R", "L", &m, &n, &alpha, a.data(), &ld, b.data(), &ld, &cs.beta, c.data(), &ld, 1, 1);
        for (double x : c) EXPECT_TRUE(l3model::same_bits(x, cs.want));
    }
}

TEST(F06yff, TriangularMultiplyAllCases) {
    std::mt19937_64 rng(32);
    for (char side : {'L', 'R'})
        for (char uplo : {'U', 'L'})
            for (char trans : {'N', 'T', 'C'})
                for (char diag : {'N', 'U'}) {
                    const int m = 19, n = 14, k = side == 'L' ? m : n, lda = k + 2, ldb = m + 1;
                    Mat a = l3model::random_matrix<double>(rng, lda, k, lda);
                    for (int j = 0; j < k; ++j)
                        for (int i = 0; i < k; ++i)
                            if ((uplo == 'U') ? i > j : i < j) a[i + j * lda] = kNaN;
                    if (diag == 'U')
                        for (int i = 0; i < k; ++i) a[i + i * lda] = kNaN;
                    const Mat b0 = l3model::random_matrix<double>(rng, ldb, n, ldb);
                    Mat b = b0;
                    const double alpha = 0.75;
                    f06yff_(&side, &uplo, &trans, &diag, &m, &n, &alpha, a.data(), &lda, b.data(), &ldb, 1, 1, 1, 1);
                    auto opa = [&](int i, int j) -> long double {
                        if (trans != 'N') std::swap(i, j);
                        if (i == j) return diag == 'U' ? 1.0L : a[i + j * lda];
                        return ((uplo == 'U') == (i < j)) ? a[i + j * lda] : 0.0L;
                    };
                    for (int j = 0; j < n; ++j)
                        for (int i = 0; i < m; ++i) {
                            long double s = 0, mag = 0;
                            for (int q = 0; q < k; ++q) {
                                const long double t =
                                    side == 'L' ? opa(i, q) * b0[q + j * ldb] : b0[i + q * ldb] * opa(q, j);
                                s += t;
                                mag += std::fabs(t);
                            }
                            expect_close(b[i + j * ldb], alpha * s, alpha * mag, k,
                                         std::string{side, uplo, trans, diag});
                        }
                }
}

TEST(F06yff, ZeroRulesAndSkips) {
    const int m = 3, n = 2, ld = 3, zero = 0;
    // alpha = 0: B becomes +0 without A being read.
    Mat a(9, kNaN), b(6, kNaN);
    const double alpha0 = 0.0;
    f06yff_("L", "U", "N", "N", &m, &n, &alpha0, a.data(), &ld, b.data(), &ld, 1, 1, 1, 1);
    for (double x : b) EXPECT_TRUE(l3model::same_bits(x, 0.0));
    // N = 0: nothing read, alpha included.
    const double nan = kNaN;
    Mat c(6, 4.0);
    f06yff_("L", "U", "N", "N", &m, &zero, &nan, a.data(), &ld, c.data(), &ld, 1, 1, 1, 1);
    for (double x : c) EXPECT_EQ(x, 4.0);
    // Left, no transpose: B(2,1) = 0 skips column 2 of A (an infinity there).
    Mat t = {1, 0, 0, kInf, kInf, 0, 1, 1, 1};   // upper triangle; column 2 is (inf, inf)
    Mat x = {1, 0, 2, 1, 1, 1};
    const double one = 1.0;
    f06yff_("L", "U", "N", "N", &m, &n, &one, t.data(), &ld, x.data(), &ld, 1, 1, 1, 1);
    EXPECT_EQ(x[0], 3.0);   // 1 + 2·A(1,3)
    EXPECT_EQ(x[1], 2.0);
    EXPECT_EQ(x[2], 2.0);
    EXPECT_TRUE(std::isinf(x[3]));
}

struct UpdateCase {
    char uplo, trans;
    double beta;
};

TEST(F06ypf, RankKUpdateAllCases) {
    std::mt19937_64 rng(33);
    for (char uplo : {'U', 'L'})
        for (char trans : {'N', 'T', 'C'})
            for (double beta : {0.0, 1.0, -2.0}) {
                const int n = 21, k = 13, lda = (trans == 'N' ? n : k) + 1, ldc = n + 1;
                const Mat a = l3model::random_matrix<double>(rng, lda, trans == 'N' ? k : n, lda);
                const Mat c0 = l3model::random_matrix<double>(rng, ldc, n, ldc);
                Mat c = c0;
                const double alpha = 1.5;
                f06ypf_(&uplo, &trans, &n, &k, &alpha, a.data(), &lda, &beta, c.data(), &ldc, 1, 1);
                auto A = [&](int i, int l) -> long double { return trans == 'N' ? a[i + l * lda] : a[l + i * lda]; };
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i) {
                        if ((uplo == 'U') ? i > j : i < j) {
                            EXPECT_EQ(c[i + j * ldc], c0[i + j * ldc]);   // other triangle untouched
                            continue;
                        }
                        long double s = 0, mag = 0;
                        for (int l = 0; l < k; ++l) {
                            s += A(i, l) * A(j, l);
                            mag += std::fabs(A(i, l) * A(j, l));
                        }
                        expect_close(c[i + j * ldc], alpha * s + beta * c0[i + j * ldc],
                                     alpha * mag + std::fabs(beta * c0[i + j * ldc]), k, std::string{uplo, trans});
                    }
            }
}

TEST(F06ypf, ZeroRules) {
    const int n = 2, k0 = 0, k = 1, ld = 2;
    Mat a(4, kNaN);
    // K = 0, beta 1: untouched; alpha 0, beta 0: zeros over NaN in the triangle only.
    Mat c = {kNaN, kNaN, 5.0, kNaN};
    const double one = 1.0, zero = 0.0, alpha = -2.0;
    f06ypf_("U", "N", &n, &k0, &alpha, a.data(), &ld, &one, c.data(), &ld, 1, 1);
    EXPECT_TRUE(std::isnan(c[0]));
    f06ypf_("U", "N", &n, &k, &zero, a.data(), &ld, &zero, c.data(), &ld, 1, 1);
    EXPECT_TRUE(l3model::same_bits(c[0], 0.0));
    EXPECT_TRUE(std::isnan(c[1]));   // lower triangle untouched
    EXPECT_TRUE(l3model::same_bits(c[3], 0.0));
    // K = 0, 'T', beta 0, negative alpha: each element is alpha·(+0) = -0.
    Mat d(4, kNaN);
    f06ypf_("L", "T", &n, &k0, &alpha, a.data(), &ld, &zero, d.data(), &ld, 1, 1);
    EXPECT_TRUE(l3model::same_bits(d[0], -0.0));
    EXPECT_TRUE(l3model::same_bits(d[1], -0.0));
    // 'N': a zero A(j,l) skips column l for column j (an infinity elsewhere in it).
    Mat e = {kInf, 0.0, 1.0, 2.0};   // A is 2 x 2: column 1 (inf, 0), column 2 (1, 2)
    Mat f(4, 0.0);
    f06ypf_("U", "N", &n, &n, &one, e.data(), &ld, &zero, f.data(), &ld, 1, 1);
    EXPECT_EQ(f[2], 2.0);   // C(1,2) = A(1,2)·A(2,2); the inf·0 pair was skipped
    EXPECT_EQ(f[3], 4.0);
}

TEST(F06ypen, SinglePrecisionTwin) {
    const int n = 3, k = 2, ld = 3;
    std::vector<float> a = {1.0f, 2.0f, 3.0f, 0.5f, 0.25f, 1e-8f};
    std::vector<float> c(9, 0.0f);
    const float alpha = 1.0f, beta = 0.0f;
    f06ypen_("L", "N", &n, &k, &alpha, a.data(), &ld, &beta, c.data(), &ld, "S", 1, 1, 1);
    EXPECT_EQ(c[0], 1.25f);
    EXPECT_EQ(c[2], 3.0f + 1e-8f * 0.5f);   // single-precision rounding, not double
    EXPECT_EQ(c[8], 9.0f);
}

TEST(F06yrf, RankTwoKUpdateAllCases) {
    std::mt19937_64 rng(34);
    for (char uplo : {'U', 'L'})
        for (char trans : {'N', 'T', 'c'})
            for (double beta : {0.0, 1.0, 0.25}) {
                const int n = 18, k = 11, rows = trans == 'N' ? n : k, lda = rows + 1, ldb = rows + 3, ldc = n;
                const Mat a = l3model::random_matrix<double>(rng, lda, trans == 'N' ? k : n, lda);
                const Mat b = l3model::random_matrix<double>(rng, ldb, trans == 'N' ? k : n, ldb);
                const Mat c0 = l3model::random_matrix<double>(rng, ldc, n, ldc);
                Mat c = c0;
                const double alpha = -0.5;
                f06yrf_(&uplo, &trans, &n, &k, &alpha, a.data(), &lda, b.data(), &ldb, &beta, c.data(), &ldc, 1, 1);
                auto A = [&](int i, int l) -> long double { return trans == 'N' ? a[i + l * lda] : a[l + i * lda]; };
                auto B = [&](int i, int l) -> long double { return trans == 'N' ? b[i + l * ldb] : b[l + i * ldb]; };
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i) {
                        if ((uplo == 'U') ? i > j : i < j) {
                            EXPECT_EQ(c[i + j * ldc], c0[i + j * ldc]);
                            continue;
                        }
                        long double s = 0, mag = 0;
                        for (int l = 0; l < k; ++l) {
                            s += A(i, l) * B(j, l) + B(i, l) * A(j, l);
                            mag += std::fabs(A(i, l) * B(j, l)) + std::fabs(B(i, l) * A(j, l));
                        }
                        expect_close(c[i + j * ldc], alpha * s + beta * c0[i + j * ldc],
                                     std::fabs(alpha) * mag + std::fabs(beta * c0[i + j * ldc]), k,
                                     std::string{uplo, trans});
                    }
            }
}

// 'N': the column update runs when either A(j,l) or B(j,l) is nonzero.
TEST(F06yrf, SkipNeedsBothZero) {
    const int n = 2, k = 1, ld = 2;
    Mat a = {kInf, 0.0}, b = {1.0, 0.0};
    Mat c(4, 0.0);
    const double one = 1.0, zero = 0.0;
    f06yrf_("U", "N", &n, &k, &one, a.data(), &ld, b.data(), &ld, &zero, c.data(), &ld, 1, 1);
    EXPECT_TRUE(l3model::same_bits(c[2], 0.0));   // column 2 skipped: A(2,1) = B(2,1) = 0
    b[1] = 1.0;
    f06yrf_("U", "N", &n, &k, &one, a.data(), &ld, b.data(), &ld, &zero, c.data(), &ld, 1, 1);
    EXPECT_TRUE(std::isinf(c[2]));                // B(2,1) = 1: the update runs and meets A(1,1)
}

// One table of bad calls per routine: {routine, call, argument number}. The
// reporter is silent here; the outputs must stay untouched.
TEST(F06L3, BadArgumentsLeaveOutputsUntouched) {
    qv::testing::reporter_silent();
    Mat a(16, 1.0), b(16, 1.0);
    const double one = 1.0;
    const int m1 = -1, z = 0, i1 = 1, i2 = 2, i3 = 3;
    struct Bad {
        const char* what;
        std::function<void(double*)> call;
    } bad[] = {
        {"symm side 1", [&](double* c) { f06ycf_("X", "U", &i1, &i1, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
        {"symm uplo 2", [&](double* c) { f06ycf_("L", "X", &i1, &i1, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
        {"symm m 3", [&](double* c) { f06ycf_("L", "U", &m1, &i1, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
        {"symm n 4", [&](double* c) { f06ycf_("L", "U", &i1, &m1, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
        {"symm lda 7", [&](double* c) { f06ycf_("R", "U", &i1, &i2, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
        {"symm ldb 9", [&](double* c) { f06ycf_("R", "U", &i2, &i1, &one, a.data(), &i1, b.data(), &i1, &one, c, &i2, 1, 1); }},
        {"symm ldc 12", [&](double* c) { f06ycf_("L", "U", &i2, &i1, &one, a.data(), &i2, b.data(), &i2, &one, c, &i1, 1, 1); }},
        {"trmm side 1, transa bad too", [&](double* c) { f06yff_(" L", "U", "X", "N", &i1, &i1, &one, a.data(), &i1, c, &i1, 1, 1, 1, 1); }},
        {"trmm diag 4", [&](double* c) { f06yff_("L", "U", "N", "X", &i1, &i1, &one, a.data(), &i1, c, &i1, 1, 1, 1, 1); }},
        {"trmm m 5", [&](double* c) { f06yff_("L", "U", "N", "N", &m1, &i1, &one, a.data(), &i1, c, &i1, 1, 1, 1, 1); }},
        {"trmm lda 9", [&](double* c) { f06yff_("L", "U", "N", "N", &i2, &i1, &one, a.data(), &i1, c, &i2, 1, 1, 1, 1); }},
        {"trmm ldb 11", [&](double* c) { f06yff_("R", "U", "N", "N", &i3, &i1, &one, a.data(), &i1, c, &i2, 1, 1, 1, 1); }},
        {"syrk trans 2", [&](double* c) { f06ypf_("U", "X", &i1, &i1, &one, a.data(), &i1, &one, c, &i1, 1, 1); }},
        {"syrk k 4", [&](double* c) { f06ypf_("U", "N", &i1, &m1, &one, a.data(), &i1, &one, c, &i1, 1, 1); }},
        {"syrk lda 7", [&](double* c) { f06ypf_("U", "T", &i1, &i2, &one, a.data(), &i1, &one, c, &i1, 1, 1); }},
        {"syrk ldc 10", [&](double* c) { f06ypf_("U", "N", &i2, &i1, &one, a.data(), &i2, &one, c, &i1, 1, 1); }},
        {"syr2k uplo 1", [&](double* c) { f06yrf_("X", "N", &i1, &i1, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
        {"syr2k n 3", [&](double* c) { f06yrf_("U", "N", &m1, &i1, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
        {"syr2k ldb 9", [&](double* c) { f06yrf_("U", "N", &i2, &i1, &one, a.data(), &i2, b.data(), &i1, &one, c, &i2, 1, 1); }},
        {"syr2k ldc 12", [&](double* c) { f06yrf_("U", "T", &i2, &z, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
    };
    for (const auto& bc : bad) {
        SCOPED_TRACE(bc.what);
        Mat c(16, 3.0);
        bc.call(c.data());
        for (double x : c) EXPECT_EQ(x, 3.0);
    }
}

// Empty shapes return before ALPHA or BETA is read: every scalar here is a
// null address, and B or C must come back untouched.
TEST(F06L3, EmptyShapesReadNoScalar) {
    Mat a(4, 1.0), b(4, 1.0);
    const int z = 0, i1 = 1, i2 = 2, lwork = 0;
    const double* none = nullptr;
    struct Empty {
        const char* what;
        std::function<void(double*)> call;
    } empty[] = {
        {"gemm m 0", [&](double* c) { f06yaf_("N", "N", &z, &i2, &i1, none, a.data(), &i1, b.data(), &i1, none, c, &i1, 1, 1); }},
        {"gemm n 0", [&](double* c) { f06yaf_("T", "N", &i2, &z, &i1, none, a.data(), &i1, b.data(), &i1, none, c, &i2, 1, 1); }},
        {"symm m 0", [&](double* c) { f06ycf_("L", "U", &z, &i2, none, a.data(), &i1, b.data(), &i1, none, c, &i1, 1, 1); }},
        {"symm n 0", [&](double* c) { f06ycf_("R", "L", &i2, &z, none, a.data(), &i1, b.data(), &i2, none, c, &i2, 1, 1); }},
        {"trmm n 0", [&](double* c) { f06yff_("L", "U", "N", "N", &i2, &z, none, a.data(), &i2, c, &i2, 1, 1, 1, 1); }},
        {"trsm n 0", [&](double* c) { f06yjf_("R", "U", "T", "N", &i2, &z, none, a.data(), &i1, c, &i2, 1, 1, 1, 1); }},
        {"trsm m 0", [&](double* c) { f06yjf_("L", "L", "N", "U", &z, &i2, none, a.data(), &i1, c, &i1, 1, 1, 1, 1); }},
        {"unblocked n 0", [&](double* c) { f06yjun_("L", "U", "N", "N", &i2, &z, none, a.data(), &i2, c, &i2, "F06YJF/DTRSM", 1, 1, 1, 1, 12); }},
        {"level m 0", [&](double* c) { double w; f06yjwn_("L", "U", "N", "N", &z, &i2, none, a.data(), &i1, c, &i1, &w, &lwork, 1, 1, 1, 1); }},
        {"kernel n 0", [&](double* c) { double w; f06yjzn_("R", "U", "N", "N", &i2, &z, none, a.data(), &i1, c, &i2, &w, &lwork, 1, 1, 1, 1); }},
        {"syrk n 0", [&](double* c) { f06ypf_("U", "N", &z, &i1, none, a.data(), &i1, none, c, &i1, 1, 1); }},
        {"syr2k n 0", [&](double* c) { f06yrf_("L", "T", &z, &i1, none, a.data(), &i1, b.data(), &i1, none, c, &i1, 1, 1); }},
    };
    for (const auto& e : empty) {
        SCOPED_TRACE(e.what);
        Mat c(4, 3.0);
        e.call(c.data());
        for (double x : c) EXPECT_EQ(x, 3.0);
    }
}

TEST(F06L3DeathTest, MessagesCarryArgumentNumbers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int i1 = 1, i2 = 2;
    Mat a(4, 1.0), b(4, 1.0), c(4, 1.0);
    const double one = 1.0;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f06yrf_("U", "N", &i2, &i1, &one, a.data(), &i2, b.data(), &i2, &one, c.data(), &i1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06YRF/DSYR2K parameter number 12 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f06yff_("L", "U", "N", "N", &i2, &i1, &one, a.data(), &i1, c.data(), &i2, 1, 1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06YFF/DTRMM parameter number  9 had an illegal value");
}

// The trace layer writes its argument blocks on entry and exit; the matrix
// rows shown go to the leading dimension, and ROUTINE_NAME is written whole.
TEST(F06L3Trace, GemmTraceBlock) {
    const int m = 2, n = 2, k = 1, lda = 2, ldb = 1, ldc = 4;
    const double alpha = 1.0, beta = 0.0, a[2] = {1, 2}, b[2] = {3, 4};
    double c[8] = {};
    std::string out;
    {
        qv::testing::TraceOn on(1);
        out = qv::testing::capture_stdout([&] { f06yaf_("N", "N", &m, &n, &k, &alpha, a, &lda, b, &ldb, &beta, c, &ldc, 1, 1); });
    }
    EXPECT_NE(out.find("F06YAFT"), std::string::npos);
    EXPECT_NE(out.find("Arguments on entry:"), std::string::npos);
    EXPECT_NE(out.find("Arguments on exit:"), std::string::npos);
    EXPECT_NE(out.find("\"F06YAF/DGEMM\""), std::string::npos);
    EXPECT_NE(out.find("C(4,2)"), std::string::npos);
    EXPECT_NE(out.find("CALL_VENDOR"), std::string::npos);
    EXPECT_EQ(c[1 + 4], 8.0);
}

// CALL_VENDOR true hands the same arguments to the outside routine.
TEST(F06L3Trace, CallVendorReachesPublishedRoutine) {
    const int yes = 1, sorder = 1, m = 3, n = 2, k = 2, ld = 3;
    const double alpha = 2.0, beta = 0.0;
    const double a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    double c1[6] = {}, c2[6] = {};
    f06yaft_(&yes, &sorder, "N", "N", &m, &n, &k, &alpha, a, &ld, a, &ld, &beta, c1, &ld, "F06YAF/DGEMM", 1, 1, 12);
    f06yaf_("N", "N", &m, &n, &k, &alpha, a, &ld, a, &ld, &beta, c2, &ld, 1, 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c1[i], c2[i]);
    double x1[6] = {1, 2, 3, 4, 5, 6}, x2[6] = {1, 2, 3, 4, 5, 6};
    const double t[9] = {2, 0, 0, 1, 4, 0, 1, 1, 8};
    f06yjft_(&yes, &sorder, "L", "U", "N", "N", &m, &n, &alpha, t, &ld, x1, &ld, "F06YJF/DTRSM", 1, 1, 1, 1, 12);
    f06yjf_("L", "U", "N", "N", &m, &n, &alpha, t, &ld, x2, &ld, 1, 1, 1, 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(x1[i], x2[i]);
}

}  // namespace
