// Symmetric and Hermitian rank-k updates with C in rectangular full packed
// storage: every form, triangle, operation and parity against the update of
// the full matrix; the alpha/beta/K rules and the order-1 arithmetic; bad
// arguments; the trace layers and published names; and the conjugated dot
// product they use.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "f/rfp_convert.hpp"
#include "qorvex/f06_rfp.h"
#include "qorvex/f12.h"

namespace {

using cplx = std::complex<double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kEps = std::numeric_limits<double>::epsilon();

bool same_bits(double x, double y) { return std::isnan(x) ? std::isnan(y) : std::signbit(x) == std::signbit(y) && x == y; }

double rnd(std::mt19937_64& rng) { return std::uniform_real_distribution<double>(-1.0, 1.0)(rng); }
void fill(std::mt19937_64& rng, std::vector<double>& v) { for (auto& x : v) x = rnd(rng); }
void fill(std::mt19937_64& rng, std::vector<cplx>& v) { for (auto& x : v) x = cplx(rnd(rng), rnd(rng)); }

void update(char transr, char uplo, char trans, int n, int k, double alpha, const std::vector<double>& a, int lda,
            double beta, std::vector<double>& c) {
    f06wcf_(&transr, &uplo, &trans, &n, &k, &alpha, a.data(), &lda, &beta, c.data(), 1, 1, 1);
}
void update(char transr, char uplo, char trans, int n, int k, double alpha, const std::vector<cplx>& a, int lda,
            double beta, std::vector<cplx>& c) {
    f06wqf_(&transr, &uplo, &trans, &n, &k, &alpha, a.data(), &lda, &beta, c.data(), 1, 1, 1);
}
double cj(double x) { return x; }
cplx cj(const cplx& x) { return std::conj(x); }

// C := alpha·op(A)·op(A)^H + beta·C on the full matrix, C's held triangle
// compared with the packed result unpacked.
template <class T>
void check_all_cases(char tr) {
    std::mt19937_64 rng(tr);
    for (int n : {2, 3, 4, 5, 8, 9})
        for (char transr : {'N', tr})
            for (char uplo : {'L', 'U'})
                for (char trans : {'N', tr})
                    for (double beta : {0.0, 1.0, -0.5}) {
                        const int k = 5, lda = (trans == 'N' ? n : k) + 2;
                        SCOPED_TRACE((std::string{transr, uplo, trans, ' '} + std::to_string(n) + " beta " +
                                      std::to_string(beta)));
                        std::vector<T> a(lda * (trans == 'N' ? k : n)), full(n * n);
                        fill(rng, a);
                        fill(rng, full);
                        for (int j = 0; j < n; ++j) {   // Hermitian: real diagonal, mirrored triangles
                            full[j + j * n] = std::real(full[j + j * n]);
                            for (int i = j + 1; i < n; ++i) full[j + i * n] = cj(full[i + j * n]);
                        }
                        std::vector<T> c = rfp::to_rfp(full, n, n, transr, uplo);
                        if (beta == 0.0)
                            for (auto& x : c) x = kNaN;   // C is not read
                        const double alpha = 1.5;
                        // Lower-case letters on every other case.
                        const bool lc = (n + (uplo == 'U')) % 2 == 0;
                        auto low = [&](char x) { return lc ? static_cast<char>(std::tolower(x)) : x; };
                        update(low(transr), low(uplo), low(trans), n, k, alpha, a, lda, beta, c);
                        std::vector<T> got(n * n, T(0));
                        rfp::from_rfp(c, n, transr, uplo, got, n);
                        auto A = [&](int i, int l) { return trans == 'N' ? a[i + l * lda] : cj(a[l + i * lda]); };
                        for (int j = 0; j < n; ++j)
                            for (int i = 0; i < n; ++i) {
                                if (!rfp::held(uplo == 'L', i + 1, j + 1)) continue;
                                T s = T(0);
                                double mag = 0;
                                for (int l = 0; l < k; ++l) {
                                    s += A(i, l) * cj(A(j, l));
                                    mag += std::abs(A(i, l)) * std::abs(A(j, l));
                                }
                                const T want = alpha * s + (beta == 0.0 ? T(0) : beta * full[i + j * n]);
                                EXPECT_LE(std::abs(got[i + j * n] - want),
                                          16 * k * kEps * (alpha * mag + std::abs(beta * full[i + j * n])))
                                    << i << "," << j;
                                if (i == j) {
                                    EXPECT_EQ(std::imag(got[i + j * n]), 0.0);
                                }
                            }
                    }
}

TEST(F06wcf, EveryFormTriangleOperationAndParity) { check_all_cases<double>('T'); }
TEST(F06wqf, EveryFormTriangleOperationAndParity) { check_all_cases<cplx>('C'); }

TEST(F06wcf, NothingToAdd) {
    const int n = 3, lda = 3;
    const std::vector<double> a(9, kNaN);
    auto fresh = [] { return std::vector<double>{kNaN, 1, 2, 3, 4, -5, 9}; };   // 6 elements and one past them
    // K = 0 or alpha = 0 (-0 included) with beta = 1: nothing read or written.
    for (const auto& [k, alpha] : {std::pair{0, 2.0}, {2, 0.0}, {2, -0.0}}) {
        std::vector<double> c = fresh();
        update('T', 'U', 'N', n, k, alpha, a, lda, 1.0, c);
        EXPECT_TRUE(std::isnan(c[0]));
        EXPECT_EQ(c[5], -5.0);
        // beta = 0: the n(n+1)/2 elements become +0, nothing beyond.
        update('N', 'L', 'T', n, k, alpha, a, lda, -0.0, c);
        for (int x = 0; x < 6; ++x) EXPECT_TRUE(same_bits(c[x], 0.0));
        EXPECT_EQ(c[6], 9.0);
    }
    // K = 0, beta = 2: the three calls with K = 0 double every element.
    std::vector<double> c = fresh();
    update('N', 'U', 'N', n, 0, 1.0, a, lda, 2.0, c);
    EXPECT_TRUE(std::isnan(c[0]));
    EXPECT_EQ(std::vector<double>(c.begin() + 1, c.end()), (std::vector<double>{2, 4, 6, 8, -10, 9}));
    // alpha = 0 with a NaN beta goes on: every element becomes NaN.
    c = fresh();
    const std::vector<double> ok(9, 1.0);
    update('T', 'L', 'N', n, 2, 0.0, ok, lda, kNaN, c);
    for (int x = 0; x < 6; ++x) EXPECT_TRUE(std::isnan(c[x]));
    // Order 1: C(1) = d·alpha + beta·C(1); the second element of the row at A(1 + LDA).
    std::vector<double> row = {1, 0, 0, 2}, one = {1.0};
    update('N', 'L', 'N', 1, 2, 2.0, row, 3, 3.0, one);
    EXPECT_EQ(one[0], 13.0);
    // Order 1, alpha = 0, beta = 0.5: the dot product of an infinite row still runs.
    std::vector<double> inf_row = {kInf};
    one = {4.0};
    update('N', 'L', 'T', 1, 1, 0.0, inf_row, 1, 0.5, one);
    EXPECT_TRUE(std::isnan(one[0]));
}

TEST(F06wqf, NothingToAddAndOrderOne) {
    const std::vector<cplx> a(9, cplx(kNaN, kNaN));
    std::vector<cplx> c = {{kNaN, 1}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {-1, -1}};
    const std::vector<cplx> c0 = c;
    update('C', 'U', 'C', 3, 0, 3.0, a, 1, 1.0, c);
    EXPECT_TRUE(std::isnan(c[0].real()));
    for (int x = 1; x < 7; ++x) EXPECT_EQ(c[x], c0[x]);
    update('N', 'L', 'N', 3, 2, 0.0, a, 3, 0.0, c);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(c[x], cplx(0, 0));
    EXPECT_EQ(c[6], cplx(-1, -1));
    // Order 1: alpha·sum |a_j|^2 + beta·Re C(1), imaginary part exactly 0; the
    // old imaginary part (a NaN) is not used.
    const std::vector<cplx> row = {{1, 2}, {9, 9}, {0, -3}};   // the row (1+2i, -3i) with LDA = 2
    std::vector<cplx> one = {{2.0, kNaN}};
    update('C', 'L', 'N', 1, 2, 2.0, row, 2, 0.5, one);
    EXPECT_EQ(one[0], cplx(2.0 * 14.0 + 1.0, 0.0));
    // K = 0, beta = 3: (3·r, 0).
    one = {{2.0, kNaN}};
    update('N', 'U', 'C', 1, 0, 1.0, row, 1, 3.0, one);
    EXPECT_TRUE(same_bits(one[0].real(), 6.0) && same_bits(one[0].imag(), 0.0));
    // An infinite old real part leaves a NaN imaginary part (0·inf).
    one = {{kInf, 0.0}};
    update('N', 'U', 'N', 1, 1, 1.0, row, 1, 1.0, one);
    EXPECT_EQ(one[0].real(), kInf);
    EXPECT_TRUE(std::isnan(one[0].imag()));
}

struct BadUpdate {
    const char *transr, *uplo, *trans;
    int n, k, lda, info;
};
constexpr BadUpdate kBadReal[] = {
    {"C", "L", "N", -1, 1, 1, 1}, {"N", "X", "N", -1, 1, 1, 2}, {"N", "L", "C", -1, 1, 1, 3},
    {"T", "U", "Q", -1, 1, 1, 3}, {"N", "L", "N", -1, 1, 1, 4}, {"N", "L", "N", 2, -1, 1, 5},
    {"N", "L", "N", 0, 1, 0, 8},  {"t", "u", "t", 0, 3, 2, 8},  {"N", "U", "N", 3, 1, 2, 8},
};
constexpr BadUpdate kBadComplex[] = {
    {"T", "L", "N", -1, 1, 1, 1}, {"N", "X", "N", -1, 1, 1, 2}, {"N", "L", "T", -1, 1, 1, 3},
    {"N", "L", "N", -1, 1, 1, 4}, {"C", "U", "C", 2, -1, 1, 5}, {"N", "L", "N", 0, 1, 0, 8},
    {"c", "u", "c", 0, 0, 0, 8},  {"N", "U", "C", 3, 4, 3, 8},
};

TEST(RfpUpdate, BadArgumentsReportedAndCUntouched) {
    qv::testing::reporter_silent();
    for (const auto& b : kBadReal) {
        SCOPED_TRACE(b.info);
        std::vector<double> a(16, 1.0), c(16, 3.0);
        const double alpha = 1.0, beta = 0.0;
        EXPECT_TRUE(rfp::reports([&] { f06wcf_(b.transr, b.uplo, b.trans, &b.n, &b.k, &alpha, a.data(), &b.lda, &beta, c.data(), 1, 1, 1); },
                                 b.info, "DSFRK "));
        dsfrk_(b.transr, b.uplo, b.trans, &b.n, &b.k, &alpha, a.data(), &b.lda, &beta, c.data(), 1, 1, 1);
        for (double x : c) EXPECT_EQ(x, 3.0);
    }
    for (const auto& b : kBadComplex) {
        SCOPED_TRACE(b.info);
        std::vector<cplx> a(16, 1.0), c(16, 3.0);
        const double alpha = 1.0, beta = 0.0;
        EXPECT_TRUE(rfp::reports([&] { f06wqf_(b.transr, b.uplo, b.trans, &b.n, &b.k, &alpha, a.data(), &b.lda, &beta, c.data(), 1, 1, 1); },
                                 b.info, "ZHFRK "));
        zhfrk_(b.transr, b.uplo, b.trans, &b.n, &b.k, &alpha, a.data(), &b.lda, &beta, c.data(), 1, 1, 1);
        for (const cplx& x : c) EXPECT_EQ(x, cplx(3.0));
    }
}

TEST(RfpUpdateDeathTest, BadArgumentStopsWithMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int n = 2, k = 1, lda = 1;
    double a[4] = {}, c[3] = {};
    cplx z[4] = {}, w[3] = {};
    const double one = 1.0;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f06wcf_("N", "L", "N", &n, &k, &one, a, &lda, &one, c, 1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06WCF/DSFRK  parameter number  8 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f06wqf_("N", "L", "T", &n, &k, &one, z, &lda, &one, w, 1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06WQF/ZHFRK  parameter number  3 had an illegal value");
}

TEST(RfpUpdate, TraceLayersAndPublishedNames) {
    std::mt19937_64 rng(8);
    const int n = 5, k = 3, lda = 5, yes = 1, sorder = 1;
    std::vector<double> a(lda * k), c0(15);
    fill(rng, a);
    fill(rng, c0);
    const double alpha = 0.5, beta = 2.0;
    std::vector<double> c1 = c0, c2 = c0, c3 = c0;
    f06wcf_("T", "L", "N", &n, &k, &alpha, a.data(), &lda, &beta, c1.data(), 1, 1, 1);
    dsfrk_("T", "L", "N", &n, &k, &alpha, a.data(), &lda, &beta, c2.data(), 1, 1, 1);
    f06wcft_(&yes, &sorder, "T", "L", "N", &n, &k, &alpha, a.data(), &lda, &beta, c3.data(), 1, 1, 1);
    EXPECT_EQ(c1, c2);
    EXPECT_EQ(c1, c3);
    std::vector<cplx> z(lda * k), w0(15);
    fill(rng, z);
    fill(rng, w0);
    std::vector<cplx> w1 = w0, w2 = w0, w3 = w0;
    f06wqf_("C", "U", "N", &n, &k, &alpha, z.data(), &lda, &beta, w1.data(), 1, 1, 1);
    zhfrk_("C", "U", "N", &n, &k, &alpha, z.data(), &lda, &beta, w2.data(), 1, 1, 1);
    f06wqft_(&yes, &sorder, "C", "U", "N", &n, &k, &alpha, z.data(), &lda, &beta, w3.data(), 1, 1, 1);
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(w1, w3);

    std::string out;
    {
        qv::testing::TraceOn on(2);
        out = qv::testing::capture_stdout([&] { f06wcf_("T", "L", "T", &n, &k, &alpha, a.data(), &k, &beta, c1.data(), 1, 1, 1); });
    }
    EXPECT_NE(out.find("F06WCFT"), std::string::npos);
    EXPECT_NE(out.find("    C(15)"), std::string::npos);
    EXPECT_EQ(out.find("    C(16)"), std::string::npos);
    EXPECT_NE(out.find("    A(3,5)"), std::string::npos);   // 'T': K rows by N columns
    EXPECT_EQ(out.find("ROUTINE_NAME"), std::string::npos);
    {
        qv::testing::TraceOn on(1);
        out = qv::testing::capture_stdout([&] { f06wqf_("C", "U", "C", &n, &k, &alpha, z.data(), &k, &beta, w1.data(), 1, 1, 1); });
    }
    EXPECT_NE(out.find("F06WQFT"), std::string::npos);
    EXPECT_NE(out.find("    A(3,5)"), std::string::npos);   // 'C': max(1, N) columns
    EXPECT_NE(out.find("    C(15)"), std::string::npos);
}

TEST(F12apln, ConjugatedDotProduct) {
    const std::vector<cplx> x = {{1, 2}, {3, -1}, {0.5, 0.25}}, y = {{2, 0}, {1, 1}, {-4, 2}};
    auto dot = [](int n, const cplx* xs, int incx, const cplx* ys, int incy) {
        cplx d(kNaN, kNaN);
        f12apln_(&n, xs, &incx, ys, &incy, &d);
        return d;
    };
    // Forward, and both vectors from their far ends.
    const cplx want = std::conj(x[0]) * y[0] + std::conj(x[1]) * y[1] + std::conj(x[2]) * y[2];
    EXPECT_EQ(dot(3, x.data(), 1, y.data(), 1), want);
    EXPECT_EQ(dot(3, x.data(), -1, y.data(), -1), want);
    // Negative increment on one side pairs x_1 with y_3.
    EXPECT_EQ(dot(2, x.data(), 2, y.data(), -2), std::conj(x[0]) * y[2] + std::conj(x[2]) * y[0]);
    EXPECT_EQ(dot(0, x.data(), 1, y.data(), 1), cplx(0, 0));
    EXPECT_EQ(dot(-2, x.data(), 1, y.data(), 1), cplx(0, 0));
    // With X = Y every imaginary part cancels exactly.
    std::mt19937_64 rng(3);
    std::vector<cplx> v(101);
    fill(rng, v);
    const cplx self = dot(101, v.data(), 1, v.data(), 1);
    EXPECT_EQ(self.imag(), 0.0);
    EXPECT_GT(self.real(), 0.0);
}

}  // namespace
