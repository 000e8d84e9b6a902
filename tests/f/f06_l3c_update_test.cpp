// Hermitian and complex symmetric multiply, complex triangular multiply,
// Hermitian and complex symmetric rank-k and rank-2k updates: bit-for-bit
// agreement with the literal models over every selector combination, the
// rules of the Hermitian diagonal, unread triangles, bad arguments and the
// trace layers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <limits>
#include <string>

#include "common/qv_test.hpp"
#include "f/f06_l3c_model.hpp"
#include "qorvex/f06_level3.h"

namespace {

using Z = std::complex<double>;
using Mat = std::vector<Z>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const Z kZNaN(kNaN, kNaN);

// A square matrix of order k whose triangle not named by uplo holds NaNs,
// which must never be read.
Mat triangle_only(std::mt19937_64& rng, int k, int ld, char uplo) {
    Mat a = l3c::random<double>(rng, static_cast<long>(ld) * std::max(k, 1));
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i)
            if (l3c::up(uplo) ? i > j : i < j) a[i + static_cast<long>(j) * ld] = kZNaN;
    return a;
}

TEST(F06zcfZtf, MatchModelBitForBit) {
    unsigned seed = 1;
    for (bool herm : {true, false})
        for (char side : {'L', 'R', 'l'})
            for (char uplo : {'U', 'L', 'u'})
                for (auto [m, n] : {std::pair{1, 1}, std::pair{7, 5}, std::pair{13, 20}})
                    for (Z beta : {Z(0, 0), Z(1, 0), Z(0.5, -2)}) {
                        SCOPED_TRACE(std::string(herm ? "zhemm " : "zsymm ") + side + uplo + " " + std::to_string(m) +
                                     "x" + std::to_string(n));
                        std::mt19937_64 rng(seed++);
                        const int k = l3c::isl(side) ? m : n, lda = k + 1, ldb = m + 2, ldc = m + 1;
                        Mat a = triangle_only(rng, k, lda, uplo);
                        if (herm)   // the imaginary parts of the diagonal are never read
                            for (int p = 0; p < k; ++p) a[p + static_cast<long>(p) * lda].imag(kNaN);
                        const Mat b = l3c::random<double>(rng, static_cast<long>(ldb) * n);
                        Mat want = l3c::random<double>(rng, static_cast<long>(ldc) * n), got = want;
                        const Z alpha(1.5, 0.25);
                        l3c::hemm<double>(herm, side, uplo, m, n, alpha, a.data(), lda, b.data(), ldb, beta, want.data(), ldc);
                        (herm ? f06zcf_ : f06ztf_)(&side, &uplo, &m, &n, &alpha, a.data(), &lda, b.data(), &ldb, &beta,
                                                   got.data(), &ldc, 1, 1);
                        EXPECT_EQ(l3c::first_diff(want, got), -1);
                    }
}

// The Hermitian diagonal is its real part alone: a NaN imaginary part never
// reaches C; the complex symmetric multiply uses the whole element.
TEST(F06zcfZtf, DiagonalImaginaryPart) {
    const int m = 1, n = 1;
    const Z alpha(1, 0), beta(0, 0), a(2, kNaN), b(1, 1);
    for (const char* side : {"L", "R"}) {
        Z c1, c2;
        f06zcf_(side, "U", &m, &n, &alpha, &a, &m, &b, &m, &beta, &c1, &m, 1, 1);
        EXPECT_EQ(c1, Z(2, 2)) << side;
        f06ztf_(side, "U", &m, &n, &alpha, &a, &m, &b, &m, &beta, &c2, &m, 1, 1);
        EXPECT_TRUE(std::isnan(c2.real()) && std::isnan(c2.imag())) << side;
    }
}

TEST(F06zff, MatchesModelBitForBit) {
    unsigned seed = 100;
    for (char side : {'L', 'R'})
        for (char uplo : {'U', 'L'})
            for (char ta : {'N', 'T', 'C', 'c'})
                for (char diag : {'N', 'U'})
                    for (auto [m, n] : {std::pair{1, 1}, std::pair{9, 6}, std::pair{5, 11}}) {
                        SCOPED_TRACE(std::string(1, side) + uplo + ta + diag + " " + std::to_string(m) + "x" +
                                     std::to_string(n));
                        std::mt19937_64 rng(seed++);
                        const int k = side == 'L' ? m : n, lda = k + 2, ldb = m + 1;
                        Mat a = triangle_only(rng, k, lda, uplo);
                        if (diag == 'U')
                            for (int p = 0; p < k; ++p) a[p + static_cast<long>(p) * lda] = kZNaN;
                        // Exact zeros in A and B exercise the skipped updates.
                        Mat want = l3c::random<double>(rng, static_cast<long>(ldb) * n);
                        want[0] = Z(0, 0);
                        if (k > 1) a[static_cast<long>(lda)] = Z(0, -0.0);
                        Mat got = want;
                        const Z alpha(-0.75, 1.5);
                        l3c::trmm<double>(side, uplo, ta, diag, m, n, alpha, a.data(), lda, want.data(), ldb);
                        f06zff_(&side, &uplo, &ta, &diag, &m, &n, &alpha, a.data(), &lda, got.data(), &ldb, 1, 1, 1, 1);
                        EXPECT_EQ(l3c::first_diff(want, got), -1);
                    }
}

// Right side, no transpose: every column is multiplied by t, also t = 1, so
// an infinite part meets 0; the transposed forms skip a scale of exactly one.
TEST(F06zff, ScaleByOneOnlyWhereTheLoopsSaySo) {
    const int m = 1, n = 1;
    const Z alpha(1, 0), a(7, 7);
    Z b1(kInf, 1), b2(kInf, 1);
    f06zff_("R", "U", "N", "U", &m, &n, &alpha, &a, &m, &b1, &m, 1, 1, 1, 1);
    EXPECT_TRUE(std::isnan(b1.imag()));
    f06zff_("R", "U", "C", "U", &m, &n, &alpha, &a, &m, &b2, &m, 1, 1, 1, 1);
    EXPECT_EQ(b2, Z(kInf, 1));
}

struct RankCase {
    char uplo, trans;
    int n, k;
};
constexpr RankCase kRank[] = {{'U', 'N', 1, 1}, {'L', 'N', 7, 5}, {'U', 'N', 12, 0}, {'u', 'n', 9, 16},
                              {'U', 'X', 6, 9}, {'L', 'X', 11, 3}, {'l', 'X', 5, 0}};

TEST(F06zpfZuf, MatchModelBitForBit) {
    unsigned seed = 200;
    for (bool herm : {true, false})
        for (const RankCase& rc : kRank)
            for (Z beta : {Z(0, 0), Z(1, 0), Z(-0.5, 0), Z(0.5, 2)}) {
                if (herm && beta.imag() != 0) continue;
                const char trans = rc.trans == 'X' ? (herm ? 'C' : 'T') : rc.trans;
                SCOPED_TRACE(std::string(herm ? "zherk " : "zsyrk ") + rc.uplo + trans + " " + std::to_string(rc.n) +
                             " " + std::to_string(rc.k) + " beta " + std::to_string(beta.real()));
                std::mt19937_64 rng(seed++);
                const bool nt = l3c::isn(trans);
                const int lda = (nt ? rc.n : rc.k) + 1, ldc = rc.n + 2;
                Mat a = l3c::random<double>(rng, static_cast<long>(lda) * (nt ? rc.k : rc.n));
                if (a.size() > 3) a[1] = Z(0, 0);
                Mat want = triangle_only(rng, rc.n, ldc, rc.uplo == 'l' ? 'L' : rc.uplo);
                Mat got = want;
                if (herm) {
                    const double alpha = 1.25, b = beta.real();
                    l3c::herk<double>(true, rc.uplo, trans, rc.n, rc.k, Z(alpha, 0), a.data(), lda, Z(b, 0), want.data(), ldc);
                    f06zpf_(&rc.uplo, &trans, &rc.n, &rc.k, &alpha, a.data(), &lda, &b, got.data(), &ldc, 1, 1);
                } else {
                    const Z alpha(1.25, -0.5);
                    l3c::herk<double>(false, rc.uplo, trans, rc.n, rc.k, alpha, a.data(), lda, beta, want.data(), ldc);
                    f06zuf_(&rc.uplo, &trans, &rc.n, &rc.k, &alpha, a.data(), &lda, &beta, got.data(), &ldc, 1, 1);
                }
                EXPECT_EQ(l3c::first_diff(want, got), -1);
            }
}

TEST(F06zpen, MatchesModelInSinglePrecision) {
    using F = std::complex<float>;
    std::mt19937_64 rng(7);
    for (char trans : {'N', 'C'})
        for (char uplo : {'U', 'L'}) {
            const int n = 9, k = 6, lda = trans == 'N' ? n : k, ldc = n;
            const auto a = l3c::random<float>(rng, static_cast<long>(lda) * (trans == 'N' ? k : n));
            auto want = l3c::random<float>(rng, static_cast<long>(ldc) * n), got = want;
            const float alpha = -0.5f, beta = 0.75f;
            l3c::herk<float>(true, uplo, trans, n, k, F(alpha, 0), a.data(), lda, F(beta, 0), want.data(), ldc);
            f06zpen_(&uplo, &trans, &n, &k, &alpha, a.data(), &lda, &beta, got.data(), &ldc, "F06ZPE", 1, 1, 6);
            EXPECT_EQ(l3c::first_diff(want, got), -1) << trans << uplo;
        }
}

TEST(F06zrfZwf, MatchModelBitForBit) {
    unsigned seed = 300;
    for (bool herm : {true, false})
        for (const RankCase& rc : kRank)
            for (Z beta : {Z(0, 0), Z(1, 0), Z(-0.5, 0), Z(0.5, 2)}) {
                if (herm && beta.imag() != 0) continue;
                const char trans = rc.trans == 'X' ? (herm ? 'C' : 'T') : rc.trans;
                SCOPED_TRACE(std::string(herm ? "zher2k " : "zsyr2k ") + rc.uplo + trans + " " +
                             std::to_string(rc.n) + " " + std::to_string(rc.k));
                std::mt19937_64 rng(seed++);
                const bool nt = l3c::isn(trans);
                const int lda = (nt ? rc.n : rc.k) + 1, ldb = lda + 1, ldc = rc.n + 2;
                Mat a = l3c::random<double>(rng, static_cast<long>(lda) * (nt ? rc.k : rc.n));
                Mat b = l3c::random<double>(rng, static_cast<long>(ldb) * (nt ? rc.k : rc.n));
                if (a.size() > 3) a[1] = b[1] = Z(0, 0);
                Mat want = triangle_only(rng, rc.n, ldc, rc.uplo == 'l' ? 'L' : rc.uplo);
                Mat got = want;
                const Z alpha(0.75, 1.25);
                l3c::her2k<double>(herm, rc.uplo, trans, rc.n, rc.k, alpha, a.data(), lda, b.data(), ldb, beta,
                                   want.data(), ldc);
                if (herm) {
                    const double bt = beta.real();
                    f06zrf_(&rc.uplo, &trans, &rc.n, &rc.k, &alpha, a.data(), &lda, b.data(), &ldb, &bt, got.data(),
                            &ldc, 1, 1);
                } else {
                    f06zwf_(&rc.uplo, &trans, &rc.n, &rc.k, &alpha, a.data(), &lda, b.data(), &ldb, &beta, got.data(),
                            &ldc, 1, 1);
                }
                EXPECT_EQ(l3c::first_diff(want, got), -1);
            }
}

// The Hermitian diagonal: K = 0 or alpha = 0 with beta = 1 leaves it alone;
// a nonzero alpha with beta = 1 clears its imaginary parts even when every
// element of A is zero; beta other than 0 and 1 scales its real part.
TEST(F06zpfZrf, HermitianDiagonalImaginaryParts) {
    const int n = 2, k = 1, ld = 2;
    const Mat zeros(4, Z(0, 0));
    auto fresh = [] { return Mat{Z(1, 5), Z(2, 2), Z(kNaN, kNaN), Z(3, -7)}; };
    const double one = 1.0, two = 2.0, zero = 0.0, none = -1.0;
    const Z zone(1, 0), zz(0, 0);
    {
        Mat c = fresh();
        f06zpf_("L", "N", &n, &k, &zero, zeros.data(), &ld, &one, c.data(), &ld, 1, 1);
        EXPECT_EQ(c[0], Z(1, 5));
        EXPECT_EQ(c[3], Z(3, -7));
    }
    {
        Mat c = fresh();
        f06zpf_("L", "N", &n, &k, &none, zeros.data(), &ld, &one, c.data(), &ld, 1, 1);
        EXPECT_EQ(c[0], Z(1, 0));
        EXPECT_EQ(c[1], Z(2, 2));
        EXPECT_EQ(c[3], Z(3, 0));
        EXPECT_TRUE(std::isnan(c[2].real()));   // the other triangle is not touched
    }
    {
        Mat c = fresh();
        const int k0 = 0;
        f06zpf_("L", "C", &n, &k0, &none, zeros.data(), &ld, &two, c.data(), &ld, 1, 1);
        EXPECT_TRUE(l3c::same_bits(c[0].real(), 2.0) && l3c::same_bits(c[0].imag(), 0.0));
        EXPECT_EQ(c[1], Z(4, 4));
    }
    {
        Mat c = fresh();
        f06zrf_("L", "N", &n, &k, &zone, zeros.data(), &ld, zeros.data(), &ld, &one, c.data(), &ld, 1, 1);
        EXPECT_EQ(c[0], Z(1, 0));
        EXPECT_EQ(c[3], Z(3, 0));
    }
    {
        Mat c = fresh();
        f06zrf_("U", "C", &n, &k, &zz, zeros.data(), &ld, zeros.data(), &ld, &two, c.data(), &ld, 1, 1);
        EXPECT_EQ(c[0], Z(2, 0));   // alpha 0, beta 2: the real part scaled, the imaginary part cleared
        EXPECT_EQ(c[1], Z(2, 2));   // below the upper triangle: not touched
        EXPECT_EQ(c[3], Z(6, 0));
    }
}

// One table of bad calls per family: {what, call}; the reporter is silent
// here and the outputs must stay untouched.
TEST(F06L3c, BadArgumentsLeaveOutputsUntouched) {
    qv::testing::reporter_silent();
    Mat a(16, Z(1, 1)), b(16, Z(1, 1));
    const Z one(1, 0);
    const double rone = 1.0;
    const int m1 = -1, z = 0, i1 = 1, i2 = 2, i3 = 3;
    struct Bad {
        const char* what;
        std::function<void(Z*)> call;
    } bad[] = {
        {"zhemm side 1", [&](Z* c) { f06zcf_("X", "U", &i1, &i1, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
        {"zhemm uplo 2", [&](Z* c) { f06zcf_("L", "X", &i1, &i1, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
        {"zsymm m 3", [&](Z* c) { f06ztf_("L", "U", &m1, &i1, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
        {"zsymm lda 7", [&](Z* c) { f06ztf_("R", "U", &i1, &i2, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
        {"zhemm ldb 9", [&](Z* c) { f06zcf_("R", "U", &i2, &i1, &one, a.data(), &i1, b.data(), &i1, &one, c, &i2, 1, 1); }},
        {"zsymm ldc 12", [&](Z* c) { f06ztf_("L", "U", &i2, &i1, &one, a.data(), &i2, b.data(), &i2, &one, c, &i1, 1, 1); }},
        {"ztrmm side 1, m bad too", [&](Z* c) { f06zff_("X", "U", "N", "N", &m1, &i1, &one, a.data(), &i1, c, &i1, 1, 1, 1, 1); }},
        {"ztrmm transa 3", [&](Z* c) { f06zff_("L", "U", "X", "N", &i1, &i1, &one, a.data(), &i1, c, &i1, 1, 1, 1, 1); }},
        {"ztrmm diag 4", [&](Z* c) { f06zff_("L", "U", "C", "X", &i1, &i1, &one, a.data(), &i1, c, &i1, 1, 1, 1, 1); }},
        {"ztrmm n 6", [&](Z* c) { f06zff_("L", "U", "N", "N", &i1, &m1, &one, a.data(), &i1, c, &i1, 1, 1, 1, 1); }},
        {"ztrmm lda 9", [&](Z* c) { f06zff_("L", "U", "N", "N", &i2, &i1, &one, a.data(), &i1, c, &i2, 1, 1, 1, 1); }},
        {"ztrmm ldb 11", [&](Z* c) { f06zff_("R", "U", "N", "N", &i3, &i1, &one, a.data(), &i1, c, &i2, 1, 1, 1, 1); }},
        {"zherk trans T 2", [&](Z* c) { f06zpf_("U", "T", &i1, &i1, &rone, a.data(), &i1, &rone, c, &i1, 1, 1); }},
        {"zherk k 4", [&](Z* c) { f06zpf_("U", "N", &i1, &m1, &rone, a.data(), &i1, &rone, c, &i1, 1, 1); }},
        {"zherk lda 7", [&](Z* c) { f06zpf_("U", "C", &i1, &i2, &rone, a.data(), &i1, &rone, c, &i1, 1, 1); }},
        {"zsyrk trans C 2", [&](Z* c) { f06zuf_("U", "C", &i1, &i1, &one, a.data(), &i1, &one, c, &i1, 1, 1); }},
        {"zsyrk ldc 10", [&](Z* c) { f06zuf_("L", "N", &i2, &i1, &one, a.data(), &i2, &one, c, &i1, 1, 1); }},
        {"zher2k trans T 2", [&](Z* c) { f06zrf_("U", "T", &i1, &i1, &one, a.data(), &i1, b.data(), &i1, &rone, c, &i1, 1, 1); }},
        {"zher2k n 3", [&](Z* c) { f06zrf_("U", "N", &m1, &i1, &one, a.data(), &i1, b.data(), &i1, &rone, c, &i1, 1, 1); }},
        {"zher2k ldb 9", [&](Z* c) { f06zrf_("U", "N", &i2, &i1, &one, a.data(), &i2, b.data(), &i1, &rone, c, &i2, 1, 1); }},
        {"zsyr2k uplo 1", [&](Z* c) { f06zwf_("X", "N", &i1, &i1, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
        {"zsyr2k trans C 2", [&](Z* c) { f06zwf_("U", "C", &i1, &i1, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
        {"zsyr2k ldc 12", [&](Z* c) { f06zwf_("U", "T", &i2, &z, &one, a.data(), &i1, b.data(), &i1, &one, c, &i1, 1, 1); }},
    };
    for (const auto& bc : bad) {
        SCOPED_TRACE(bc.what);
        Mat c(16, Z(3, 4));
        bc.call(c.data());
        for (const Z& x : c) EXPECT_EQ(x, Z(3, 4));
    }
}

// Empty shapes return before ALPHA or BETA is read: every scalar here is a
// null address, and B or C must come back untouched.
TEST(F06L3c, EmptyShapesReadNoScalar) {
    Mat a(4, Z(1, 1)), b(4, Z(1, 1));
    const int z = 0, i1 = 1, i2 = 2;
    const Z* none = nullptr;
    const double* rnone = nullptr;
    struct Empty {
        const char* what;
        std::function<void(Z*)> call;
    } empty[] = {
        {"zgemm m 0", [&](Z* c) { f06zaf_("N", "C", &z, &i2, &i1, none, a.data(), &i1, b.data(), &i2, none, c, &i1, 1, 1); }},
        {"zgemm n 0", [&](Z* c) { f06zaf_("C", "N", &i2, &z, &i1, none, a.data(), &i1, b.data(), &i1, none, c, &i2, 1, 1); }},
        {"zhemm m 0", [&](Z* c) { f06zcf_("L", "U", &z, &i2, none, a.data(), &i1, b.data(), &i1, none, c, &i1, 1, 1); }},
        {"zsymm n 0", [&](Z* c) { f06ztf_("R", "L", &i2, &z, none, a.data(), &i1, b.data(), &i2, none, c, &i2, 1, 1); }},
        {"ztrmm n 0", [&](Z* c) { f06zff_("L", "U", "C", "N", &i2, &z, none, a.data(), &i2, c, &i2, 1, 1, 1, 1); }},
        {"ztrsm m 0", [&](Z* c) { f06zjf_("L", "L", "C", "U", &z, &i2, none, a.data(), &i1, c, &i1, 1, 1, 1, 1); }},
        {"unblocked n 0", [&](Z* c) { f06zjun_("R", "U", "T", "N", &i2, &z, none, a.data(), &i1, c, &i2, "F06ZJF/ZTRSM", 1, 1, 1, 1, 12); }},
        {"zherk n 0", [&](Z* c) { f06zpf_("U", "C", &z, &i1, rnone, a.data(), &i1, rnone, c, &i1, 1, 1); }},
        {"zsyrk n 0", [&](Z* c) { f06zuf_("L", "N", &z, &i1, none, a.data(), &i1, none, c, &i1, 1, 1); }},
        {"zher2k n 0", [&](Z* c) { f06zrf_("U", "N", &z, &i1, none, a.data(), &i1, b.data(), &i1, rnone, c, &i1, 1, 1); }},
        {"zsyr2k n 0", [&](Z* c) { f06zwf_("L", "T", &z, &i1, none, a.data(), &i1, b.data(), &i1, none, c, &i1, 1, 1); }},
    };
    for (const auto& e : empty) {
        SCOPED_TRACE(e.what);
        Mat c(4, Z(3, 4));
        e.call(c.data());
        for (const Z& x : c) EXPECT_EQ(x, Z(3, 4));
    }
}

TEST(F06L3cDeathTest, MessagesCarryArgumentNumbers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int i1 = 1, i2 = 2;
    Mat a(4, Z(1, 0)), b(4, Z(1, 0)), c(4, Z(1, 0));
    const Z one(1, 0);
    const double rone = 1.0;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f06zrf_("U", "N", &i2, &i1, &one, a.data(), &i2, b.data(), &i2, &rone, c.data(), &i1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06ZRF/ZHER2K parameter number 12 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f06zuf_("U", "C", &i2, &i1, &one, a.data(), &i2, &one, c.data(), &i2, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06ZUF/ZSYRK parameter number  2 had an illegal value");
}

// Real scalars are written by the real writer, complex ones by parts; with
// CALL_VENDOR the outside routine gives the same Hermitian update here.
TEST(F06L3cTrace, RealAndComplexScalars) {
    const int n = 2, k = 1, ld = 2, yes = 1, sorder = 1;
    const Mat a{Z(1, 1), Z(2, -1)};
    const double alpha = 2.0, beta = 0.0;
    Mat c1(4, Z(0, 0)), c2(4, Z(0, 0));
    std::string out;
    {
        qv::testing::TraceOn on(1);
        out = qv::testing::capture_stdout([&] { f06zpf_("U", "N", &n, &k, &alpha, a.data(), &ld, &beta, c1.data(), &ld, 1, 1); });
    }
    EXPECT_NE(out.find("F06ZPFT"), std::string::npos);
    EXPECT_NE(out.find("\"F06ZPF/ZHERK\""), std::string::npos);
    EXPECT_NE(out.find("( = imag part)"), std::string::npos);   // the matrices
    // ALPHA is real: its line is not followed by a "( = real part)" line.
    const auto alpha_line = out.find("    ALPHA");
    ASSERT_NE(alpha_line, std::string::npos);
    const auto next_line = out.find('\n', out.find('\n', alpha_line) + 1);   // after the address line
    EXPECT_NE(out.compare(next_line + 1, 14, "              "), 0);
    EXPECT_EQ(out.find("( = real part)", alpha_line), out.find("( = real part)", out.find("    A(1,1)")));
    f06zpft_(&yes, &sorder, "U", "N", &n, &k, &alpha, a.data(), &ld, &beta, c2.data(), &ld, "F06ZPF/ZHERK", 1, 1, 12);
    EXPECT_EQ(c1[0], c2[0]);
    EXPECT_EQ(c1[2], c2[2]);
    EXPECT_EQ(c1[3], c2[3]);
}

}  // namespace
