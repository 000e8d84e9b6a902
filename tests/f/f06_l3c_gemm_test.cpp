// Complex general multiply: bit-for-bit agreement with the literal model on
// random shapes (every letter pair, sizes off every tile and panel), zeros in
// op(B) that skip their steps, the alpha/beta rules, the single-precision
// twin and bad arguments.
#include <gtest/gtest.h>
#include <unistd.h>

#include <limits>
#include <string>

#include "common/qv_test.hpp"
#include "f/f06_l3c_model.hpp"
#include "qorvex/f06_level3.h"

namespace {

using Z = std::complex<double>;
using F = std::complex<float>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Shape {
    int m, n, k;
};
// Across the 8×6 and 4×4 tiles, the 192-deep, 240-row and 1920-column panels
// and the threshold of the packed paths.
constexpr Shape kShapes[] = {{1, 1, 1}, {9, 7, 13}, {37, 29, 200}, {241, 13, 193}, {17, 1925, 5}, {250, 31, 400},
                             {3, 2, 0}};
constexpr char kLetters[] = {'N', 'T', 'C', 'n', 't', 'c'};

template <class T>
void check(char ta, char tb, const Shape& s, T alpha, T beta, unsigned seed, bool zeros_in_b = false) {
    using R = typename T::value_type;
    std::mt19937_64 rng(seed);
    const bool tra = !l3c::isn(ta), trb = !l3c::isn(tb);
    const int lda = (tra ? s.k : s.m) + 2, ldb = std::max(1, (trb ? s.n : s.k) + 1), ldc = s.m + 3;
    const auto a = l3c::random<R>(rng, static_cast<long>(lda) * (tra ? s.m : s.k));
    auto b = l3c::random<R>(rng, static_cast<long>(ldb) * (trb ? s.k : s.n));
    if (zeros_in_b)
        for (std::size_t i = 0; i < b.size(); i += 3) b[i] = i % 2 ? T(R(-0.0), R(0)) : T(0);
    auto want = l3c::random<R>(rng, static_cast<long>(ldc) * s.n);
    auto got = want;
    l3c::gemm<R>(ta, tb, s.m, s.n, s.k, alpha, a.data(), lda, b.data(), ldb, beta, want.data(), ldc);
    if constexpr (std::is_same_v<R, double>)
        f06zaf_(&ta, &tb, &s.m, &s.n, &s.k, &alpha, a.data(), &lda, b.data(), &ldb, &beta, got.data(), &ldc, 1, 1);
    else
        f06zaen_(&ta, &tb, &s.m, &s.n, &s.k, &alpha, a.data(), &lda, b.data(), &ldb, &beta, got.data(), &ldc,
                 "F06ZAE", 1, 1, 6);
    EXPECT_EQ(l3c::first_diff(want, got), -1);
}

TEST(F06zaf, MatchesModelBitForBit) {
    unsigned seed = 1;
    for (const Shape& s : kShapes)
        for (char ta : kLetters)
            for (char tb : kLetters) {
                if ((ta >= 'a') != (tb >= 'a')) continue;   // lower case with lower case
                for (Z beta : {Z(0, 0), Z(1, 0), Z(-0.75, 0.5)}) {
                    SCOPED_TRACE(std::string(1, ta) + tb + " " + std::to_string(s.m) + "x" + std::to_string(s.n) +
                                 "x" + std::to_string(s.k) + " beta " + std::to_string(beta.real()));
                    check<Z>(ta, tb, s, Z(1.25, -0.5), beta, seed++);
                }
            }
}

// Zeros of op(B) skip their steps on the 'N' form (the masked tiles).
TEST(F06zaf, ZerosInBMatchModel) {
    unsigned seed = 500;
    for (char tb : {'N', 'T', 'C'})
        for (const Shape& s : {Shape{40, 30, 250}, Shape{300, 17, 61}}) {
            SCOPED_TRACE(std::string(1, tb) + " " + std::to_string(s.m));
            check<Z>('N', tb, s, Z(0.5, 2.0), Z(0.25, -1.0), seed++, true);
            check<Z>('C', tb, s, Z(0.5, 2.0), Z(0.25, -1.0), seed++, true);
        }
}

TEST(F06zaen, MatchesModelBitForBit) {
    unsigned seed = 900;
    for (const Shape& s : {Shape{9, 7, 13}, Shape{37, 29, 60}})
        for (char ta : {'N', 'T', 'C'})
            for (char tb : {'N', 'T', 'C'}) {
                SCOPED_TRACE(std::string(1, ta) + tb);
                check<F>(ta, tb, s, F(-0.5f, 0.25f), F(0.5f, 0.0f), seed++);
            }
}

// An infinity in column l of A meets a zero element of op(B): the 'N' form
// skips the step, the transposed forms take 0·inf = NaN.
TEST(F06zaf, ZeroElementOfBSkipsItsColumn) {
    const int m = 2, n = 1, k = 2, ld = 2;
    const Z alpha(1, 0), beta(0, 0);
    const Z a[4] = {Z(1, 0), Z(1, 0), Z(kInf, 0), Z(kInf, 0)}, b[2] = {Z(2, 0), Z(0, 0)};
    Z c[2];
    f06zaf_("N", "N", &m, &n, &k, &alpha, a, &ld, b, &ld, &beta, c, &ld, 1, 1);
    EXPECT_EQ(c[0], Z(2, 0));
    const Z at[4] = {Z(1, 0), Z(kInf, 0), Z(1, 0), Z(kInf, 0)};
    f06zaf_("T", "N", &m, &n, &k, &alpha, at, &ld, b, &ld, &beta, c, &ld, 1, 1);
    EXPECT_TRUE(std::isnan(c[0].real()));
}

struct ScalarCase {
    const char* note;
    Z alpha, beta;
    char ta;
    int k;
    Z c_in, want;   // every element of C; NaN parts: NaN expected there
};

// A and B hold NaNs, so whenever they are read the result is NaN.
const ScalarCase kScalarCases[] = {
    {"alpha 0, beta 1: C untouched", Z(0, 0), Z(1, 0), 'N', 3, Z(kNaN, 5), Z(kNaN, 5)},
    {"k 0, beta (1,-0): C untouched", Z(2, 0), Z(1, -0.0), 'T', 0, Z(5, kInf), Z(5, kInf)},
    {"alpha 0, beta 0: zeros over NaN", Z(0, 0), Z(0, 0), 'N', 3, Z(kNaN, kNaN), Z(0, 0)},
    {"alpha (-0,0), beta (0,-0): +0", Z(-0.0, 0), Z(0, -0.0), 'C', 3, Z(kNaN, 1), Z(0, 0)},
    {"alpha 0, beta 2: scaled", Z(0, 0), Z(2, 0), 'N', 3, Z(1.5, -1), Z(3, -2)},
    {"k 0, 'N': beta·C", Z(kInf, 0), Z(0, 1), 'N', 0, Z(2, 3), Z(-3, 2)},
    {"k 0, 'T': alpha·0 + beta·C", Z(kInf, 0), Z(0, 1), 'T', 0, Z(2, 3), Z(kNaN, kNaN)},
    {"k 0, 'C', beta 0: alpha·(0,0)", Z(-2, 0), Z(0, 0), 'C', 0, Z(kNaN, 1), Z(-0.0, 0.0)},
};

TEST(F06zaf, AlphaBetaRules) {
    for (const auto& c : kScalarCases) {
        SCOPED_TRACE(c.note);
        const int m = 3, n = 2, k = c.k, ld = 3;
        std::vector<Z> a(9, Z(kNaN, kNaN)), b(9, Z(kNaN, kNaN)), cm(6, c.c_in);
        f06zaf_(&c.ta, "N", &m, &n, &k, &c.alpha, a.data(), &ld, b.data(), &ld, &c.beta, cm.data(), &ld, 1, 1);
        for (const Z& x : cm) {
            if (std::isnan(c.want.real())) EXPECT_TRUE(std::isnan(x.real()));
            else EXPECT_TRUE(l3c::same_bits(x.real(), c.want.real())) << x;
            if (std::isnan(c.want.imag())) EXPECT_TRUE(std::isnan(x.imag()));
            else EXPECT_TRUE(l3c::same_bits(x.imag(), c.want.imag())) << x;
        }
    }
}

// Infinite parts are multiplied by the plain rule, never recovered:
// (1, 0)·(inf, inf) is (NaN, NaN).
TEST(F06zaf, ProductsUseThePlainRule) {
    const int m = 1, n = 1, k = 1;
    const Z alpha(1, 0), beta(0, 0), a(kInf, kInf), b(1, 0);
    Z c;
    f06zaf_("N", "N", &m, &n, &k, &alpha, &a, &k, &b, &k, &beta, &c, &m, 1, 1);
    EXPECT_TRUE(std::isnan(c.real()));
    EXPECT_TRUE(std::isnan(c.imag()));
}

struct BadCase {
    const char *ta, *tb;
    int m, n, k, lda, ldb, ldc, info;
};
constexpr BadCase kBad[] = {
    {"X", "N", 1, 1, 1, 1, 1, 1, 1}, {"N", "Q", -1, 1, 1, 1, 1, 1, 2}, {"N", "N", -1, 1, 1, 1, 1, 1, 3},
    {"N", "N", 1, -1, 1, 1, 1, 1, 4}, {"N", "N", 1, 1, -1, 1, 1, 1, 5}, {"T", "N", 1, 1, 0, 0, 1, 1, 8},
    {"N", "N", 0, 1, 1, 0, 1, 1, 8},  {"N", "C", 2, 3, 1, 2, 2, 2, 10}, {"N", "N", 2, 1, 1, 2, 1, 1, 13},
};

TEST(F06zaf, BadArgumentsLeaveCUntouched) {
    qv::testing::reporter_silent();
    for (const auto& c : kBad) {
        SCOPED_TRACE(c.info);
        std::vector<Z> a(16, Z(1, 1)), b(16, Z(1, 1)), cm(16, Z(3, 4));
        const Z one(1, 0);
        f06zaf_(c.ta, c.tb, &c.m, &c.n, &c.k, &one, a.data(), &c.lda, b.data(), &c.ldb, &one, cm.data(), &c.ldc, 1, 1);
        for (const Z& x : cm) EXPECT_EQ(x, Z(3, 4));
    }
}

TEST(F06zafDeathTest, MessageNamesTheCaller) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int m = 2, n = 2, k = 2, lda = 1;
    Z a[4], b[4], c[4];
    const Z one(1, 0);
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f06zaf_("N", "N", &m, &n, &k, &one, a, &lda, b, &m, &one, c, &m, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06ZAF/ZGEMM parameter number  8 had an illegal value");
}

// The trace block shows complex scalars by parts and matrices to the
// leading dimension; CALL_VENDOR hands the call to the outside zgemm.
TEST(F06zafTrace, BlockAndVendorCall) {
    const int m = 2, n = 2, k = 1, lda = 2, ldb = 1, ldc = 3, yes = 1, sorder = 1;
    const Z alpha(1, 2), beta(0, 0), a[2] = {Z(1, 0), Z(2, 0)}, b[2] = {Z(3, 0), Z(4, 1)};
    Z c[6] = {}, c2[6] = {};
    std::string out;
    {
        qv::testing::TraceOn on(1);
        out = qv::testing::capture_stdout([&] { f06zaf_("N", "N", &m, &n, &k, &alpha, a, &lda, b, &ldb, &beta, c, &ldc, 1, 1); });
    }
    EXPECT_NE(out.find("F06ZAFT"), std::string::npos);
    EXPECT_NE(out.find("( = imag part)"), std::string::npos);
    EXPECT_NE(out.find("\"F06ZAF/ZGEMM\""), std::string::npos);
    EXPECT_NE(out.find("C(3,2)"), std::string::npos);
    f06zaft_(&yes, &sorder, "N", "N", &m, &n, &k, &alpha, a, &lda, b, &ldb, &beta, c2, &ldc, "F06ZAF/ZGEMM", 1, 1, 12);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c[i], c2[i]);
}

}  // namespace
