// Triangular solves with the triangle in rectangular full packed storage:
// every form, side, triangle, operation, diagonal and parity against the
// residual of the full triangular system; the zero-alpha and order-1 rules;
// bad arguments; the trace layers and published names.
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
#include "qorvex/services.h"

namespace {

using cplx = std::complex<double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kEps = std::numeric_limits<double>::epsilon();

double rnd(std::mt19937_64& rng) { return std::uniform_real_distribution<double>(-1.0, 1.0)(rng); }
void fill(std::mt19937_64& rng, std::vector<double>& v) { for (auto& x : v) x = rnd(rng); }
void fill(std::mt19937_64& rng, std::vector<cplx>& v) { for (auto& x : v) x = cplx(rnd(rng), rnd(rng)); }
double cj(double x) { return x; }
cplx cj(const cplx& x) { return std::conj(x); }
bool same(double x, double y) { return std::isnan(x) ? std::isnan(y) : x == y && std::signbit(x) == std::signbit(y); }
bool same(const cplx& x, const cplx& y) { return same(x.real(), y.real()) && same(x.imag(), y.imag()); }

void solve(char transr, char side, char uplo, char trans, char diag, int m, int n, double alpha,
           const std::vector<double>& a, std::vector<double>& b, int ldb) {
    f06wbf_(&transr, &side, &uplo, &trans, &diag, &m, &n, &alpha, a.data(), b.data(), &ldb, 1, 1, 1, 1, 1);
}
void solve(char transr, char side, char uplo, char trans, char diag, int m, int n, cplx alpha,
           const std::vector<cplx>& a, std::vector<cplx>& b, int ldb) {
    f06wpf_(&transr, &side, &uplo, &trans, &diag, &m, &n, &alpha, a.data(), b.data(), &ldb, 1, 1, 1, 1, 1);
}

// op(A)·X = alpha·B or X·op(A) = alpha·B, checked through the residual of the
// full triangle: |op(A)·X - alpha·B| <= c·eps·(|op(A)|·|X| + |alpha·B|).
// The triangular solves open one parallel region per call; two threads keep
// the many small calls cheap and still share the right-hand sides out. Set
// through the library's thread service.
struct TwoThreads {
    const int saved = w01aazn_();
    TwoThreads() {
        const int two = 2;
        w01aatn_(&two);
    }
    ~TwoThreads() { w01aatn_(&saved); }
};

template <class T>
void check_all_cases(char tr, T alpha) {
    const TwoThreads threads;
    std::mt19937_64 rng(tr);
    for (int order : {2, 3, 4, 5, 8, 9, 16, 17})
        for (int other : {1, 3})
            for (char transr : {'N', tr})
                for (char side : {'L', 'R'})
                    for (char uplo : {'L', 'U'})
                        for (char trans : {'N', tr})
                            for (char diag : {'N', 'U'}) {
                                const bool left = side == 'L';
                                const int m = left ? order : other, n = left ? other : order, ldb = m + 2;
                                SCOPED_TRACE((std::string{transr, side, uplo, trans, diag, ' '} +
                                              std::to_string(order) + " x " + std::to_string(other)));
                                std::vector<T> full(order * order, T(0));
                                fill(rng, full);
                                for (int i = 0; i < order; ++i) {
                                    for (int j = 0; j < order; ++j) full[i + j * order] *= 1.0 / order;
                                    full[i + i * order] += 2.5;   // well conditioned
                                }
                                std::vector<T> a = rfp::to_rfp(full, order, order, transr, uplo);
                                if (diag == 'U')   // the unit diagonal is not read
                                    for (int d = 1; d <= order; ++d)
                                        a[rfp::place(order, transr != 'N', uplo == 'L', d, d).index] = kNaN;
                                const std::vector<T> a0 = a;
                                std::vector<T> b(ldb * n);
                                fill(rng, b);
                                const std::vector<T> b0 = b;
                                const bool lc = (order + other) % 2 == 1;
                                auto low = [&](char x) { return lc ? static_cast<char>(std::tolower(x)) : x; };
                                solve(low(transr), low(side), low(uplo), low(trans), low(diag), m, n, alpha, a, b,
                                      ldb);
                                auto opa = [&](int i, int j) -> T {
                                    if (trans != 'N') std::swap(i, j);
                                    if (uplo == 'L' ? i < j : i > j) return T(0);
                                    const T v = i == j && diag == 'U' ? T(1) : full[i + j * order];
                                    return trans != 'N' ? cj(v) : v;
                                };
                                for (int j = 0; j < n; ++j)
                                    for (int i = 0; i < m; ++i) {
                                        T r = T(0);
                                        double mag = 0;
                                        for (int q = 0; q < order; ++q) {
                                            const T t = left ? opa(i, q) * b[q + j * ldb] : b[i + q * ldb] * opa(q, j);
                                            r += t;
                                            mag += std::abs(t);
                                        }
                                        const T want = alpha * b0[i + j * ldb];
                                        EXPECT_LE(std::abs(r - want), 8 * order * kEps * (mag + std::abs(want)))
                                            << i << "," << j;
                                    }
                                for (int j = 0; j < n; ++j)   // rows past M untouched
                                    for (int i = m; i < ldb; ++i) EXPECT_TRUE(same(b[i + j * ldb], b0[i + j * ldb]));
                                for (std::size_t x = 0; x < a.size(); ++x) EXPECT_TRUE(same(a[x], a0[x]));
                            }
}

TEST(F06wbf, EveryFormSideTriangleOperationDiagonalAndParity) { check_all_cases<double>('T', -1.5); }
TEST(F06wpf, EveryFormSideTriangleOperationDiagonalAndParity) { check_all_cases<cplx>('C', cplx(0.75, -2.0)); }

TEST(F06wbf, ZeroAlphaAndOrderOne) {
    const std::vector<double> a(6, kNaN);
    for (double alpha : {0.0, -0.0}) {
        std::vector<double> b = {kNaN, 1, 7, -1, kNaN, 7};   // 2 x 2 in LDB = 3
        solve('N', 'R', 'U', 'T', 'N', 2, 2, alpha, a, b, 3);
        EXPECT_EQ(b, (std::vector<double>{0, 0, 7, 0, 0, 7}));
        EXPECT_FALSE(std::signbit(b[0]));
    }
    // A NaN alpha is no zero: the normal solve runs.
    const std::vector<double> t = {2, 1, 4};   // order 2, lower, normal: (2,2) = 2, (1,1) = 1, (2,1) = 4
    std::vector<double> b = {1, 1};
    solve('N', 'L', 'L', 'N', 'N', 2, 1, kNaN, t, b, 2);
    EXPECT_TRUE(std::isnan(b[0]) && std::isnan(b[1]));
    // That solve with alpha 1: x1 = 1, x2 = (1 - 4·1)/2.
    b = {1, 1};
    solve('N', 'L', 'L', 'N', 'N', 2, 1, 1.0, t, b, 2);
    EXPECT_EQ(b, (std::vector<double>{1.0, -1.5}));
    // Order 1: (b·alpha)/A(1) along the single row (SIDE 'L') or column ('R').
    const std::vector<double> one = {3.0};
    std::vector<double> row = {1.0, 9.0, 2.0, 9.0, 0.1, 9.0};   // 1 x 3 in LDB = 2
    solve('T', 'L', 'U', 'T', 'n', 1, 3, 0.3, one, row, 2);
    EXPECT_EQ(row, (std::vector<double>{(1.0 * 0.3) / 3.0, 9.0, (2.0 * 0.3) / 3.0, 9.0, (0.1 * 0.3) / 3.0, 9.0}));
    std::vector<double> col = {1.0, 2.0};
    solve('N', 'r', 'L', 'N', 'U', 2, 1, 0.3, a, col, 2);   // unit diagonal: A (a NaN) not read
    EXPECT_EQ(col, (std::vector<double>{1.0 * 0.3, 2.0 * 0.3}));
    col = {1.0, 2.0};
    const std::vector<double> zero = {0.0};
    solve('N', 'L', 'L', 'N', 'N', 1, 2, 1.0, zero, col, 1);   // no test for a zero diagonal
    EXPECT_TRUE(std::isinf(col[0]) && std::isinf(col[1]));
}

TEST(F06wpf, ZeroAlphaAndOrderOne) {
    const std::vector<cplx> a(3, cplx(kNaN, kNaN));
    std::vector<cplx> b = {{kNaN, 0}, {1, 1}, {5, 5}, {2, kNaN}, {3, 3}, {5, 5}};
    solve('C', 'L', 'L', 'C', 'U', 2, 2, cplx(-0.0, 0.0), a, b, 3);
    EXPECT_EQ(b, (std::vector<cplx>{0, 0, {5, 5}, 0, 0, {5, 5}}));
    // Order 1: t = alpha·b, then t/d by Smith's method; d = A(1) when TRANSR
    // and TRANS agree, conj(A(1)) when they differ.
    const cplx d(1.0, 2.0), alpha(0.5, -1.0), x(3.0, -4.0);
    const std::vector<cplx> one = {d};
    auto smith = [](cplx t, cplx e) {
        if (std::fabs(e.real()) >= std::fabs(e.imag())) {
            const double r = e.imag() / e.real(), s = e.real() + r * e.imag();
            return cplx((t.real() + r * t.imag()) / s, (t.imag() - r * t.real()) / s);
        }
        const double r = e.real() / e.imag(), s = r * e.real() + e.imag();
        return cplx((r * t.real() + t.imag()) / s, (r * t.imag() - t.real()) / s);
    };
    const cplx t(alpha.real() * x.real() - alpha.imag() * x.imag(), alpha.real() * x.imag() + alpha.imag() * x.real());
    struct { char transr, trans; cplx div; } cases[] = {
        {'N', 'N', d}, {'C', 'C', d}, {'N', 'C', std::conj(d)}, {'C', 'N', std::conj(d)}};
    for (const auto& c : cases) {
        std::vector<cplx> v = {x, x};
        solve(c.transr, 'R', 'U', c.trans, 'N', 2, 1, alpha, one, v, 2);
        EXPECT_TRUE(same(v[0], smith(t, c.div)) && same(v[1], v[0])) << c.transr << c.trans;
    }
    std::vector<cplx> v = {x};
    solve('N', 'L', 'U', 'N', 'U', 1, 1, alpha, a, v, 1);
    EXPECT_TRUE(same(v[0], t));
}

// Order 1 with a unit diagonal: A is not read at all, not even its one
// element (here it has none).
TEST(RfpSolve, OrderOneUnitDiagonalDoesNotReadA) {
    const int one = 1, two = 2;
    std::vector<double> b = {1.0, 2.0};
    const double alpha = 0.5;
    f06wbf_("N", "L", "L", "N", "U", &one, &two, &alpha, nullptr, b.data(), &one, 1, 1, 1, 1, 1);
    EXPECT_EQ(b, (std::vector<double>{0.5, 1.0}));
    std::vector<cplx> z = {{1.0, 2.0}, {3.0, -1.0}};
    const cplx calpha(0.0, 1.0);
    f06wpf_("C", "R", "U", "N", "U", &two, &one, &calpha, nullptr, z.data(), &two, 1, 1, 1, 1, 1);
    EXPECT_EQ(z, (std::vector<cplx>{{-2.0, 1.0}, {1.0, 3.0}}));
}

struct BadSolve {
    const char *transr, *side, *uplo, *trans, *diag;
    int m, n, ldb, info;
};
constexpr BadSolve kBadReal[] = {
    {"C", "L", "L", "N", "N", -1, 1, 1, 1}, {"N", "X", "L", "N", "N", -1, 1, 1, 2},
    {"N", "L", "X", "N", "N", -1, 1, 1, 3}, {"N", "L", "L", "C", "N", -1, 1, 1, 4},
    {"N", "L", "L", "N", "X", -1, 1, 1, 5}, {"T", "R", "U", "T", "U", -1, 1, 1, 6},
    {"N", "L", "L", "N", "N", 1, -1, 1, 7}, {"N", "L", "L", "N", "N", 0, 1, 0, 11},
    {"n", "r", "u", "t", "u", 3, 0, 2, 11},
};
constexpr BadSolve kBadComplex[] = {
    {"T", "L", "L", "N", "N", -1, 1, 1, 1}, {"C", "X", "L", "N", "N", -1, 1, 1, 2},
    {"N", "L", "X", "N", "N", -1, 1, 1, 3}, {"N", "L", "L", "T", "N", -1, 1, 1, 4},
    {"N", "L", "L", "C", "X", -1, 1, 1, 5}, {"c", "r", "u", "c", "u", -1, 1, 1, 6},
    {"N", "L", "L", "N", "N", 1, -1, 1, 7}, {"N", "L", "L", "N", "N", 0, 1, 0, 11},
};

TEST(RfpSolve, BadArgumentsReportedAndBUntouched) {
    qv::testing::reporter_silent();
    for (const auto& c : kBadReal) {
        SCOPED_TRACE(c.info);
        std::vector<double> a(16, 1.0), b(16, 3.0);
        const double alpha = 2.0;
        EXPECT_TRUE(rfp::reports([&] { f06wbf_(c.transr, c.side, c.uplo, c.trans, c.diag, &c.m, &c.n, &alpha, a.data(), b.data(), &c.ldb, 1, 1, 1, 1, 1); },
                                 c.info, "DTFSM "));
        dtfsm_(c.transr, c.side, c.uplo, c.trans, c.diag, &c.m, &c.n, &alpha, a.data(), b.data(), &c.ldb, 1, 1, 1, 1, 1);
        for (double x : b) EXPECT_EQ(x, 3.0);
    }
    for (const auto& c : kBadComplex) {
        SCOPED_TRACE(c.info);
        std::vector<cplx> a(16, 1.0), b(16, 3.0);
        const cplx alpha = 2.0;
        EXPECT_TRUE(rfp::reports([&] { f06wpf_(c.transr, c.side, c.uplo, c.trans, c.diag, &c.m, &c.n, &alpha, a.data(), b.data(), &c.ldb, 1, 1, 1, 1, 1); },
                                 c.info, "ZTFSM "));
        ztfsm_(c.transr, c.side, c.uplo, c.trans, c.diag, &c.m, &c.n, &alpha, a.data(), b.data(), &c.ldb, 1, 1, 1, 1, 1);
        for (const cplx& x : b) EXPECT_EQ(x, cplx(3.0));
    }
}

TEST(RfpSolveDeathTest, BadArgumentStopsWithMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int zero = 0, one = 1;
    double a[1] = {1}, b[1] = {};
    cplx z[1] = {1}, w[1] = {};
    const double alpha = 1.0;
    const cplx calpha = 1.0;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f06wbf_("N", "L", "L", "N", "N", &zero, &one, &alpha, a, b, &zero, 1, 1, 1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06WBF/DTFSM  parameter number 11 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f06wpf_("T", "L", "L", "N", "N", &one, &one, &calpha, z, w, &one, 1, 1, 1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F06WPF/ZTFSM  parameter number  1 had an illegal value");
}

TEST(RfpSolve, TraceLayersAndPublishedNames) {
    std::mt19937_64 rng(12);
    const int m = 4, n = 5, ldb = 6, yes = 1, sorder = 1;
    std::vector<double> full(n * n);
    fill(rng, full);
    for (int i = 0; i < n; ++i) full[i + i * n] += 3.0;
    const std::vector<double> a = rfp::to_rfp(full, n, n, 'T', 'U');
    std::vector<double> b0(ldb * n);
    fill(rng, b0);
    const double alpha = 0.5;
    std::vector<double> b1 = b0, b2 = b0, b3 = b0;
    f06wbf_("T", "R", "U", "N", "N", &m, &n, &alpha, a.data(), b1.data(), &ldb, 1, 1, 1, 1, 1);
    dtfsm_("T", "R", "U", "N", "N", &m, &n, &alpha, a.data(), b2.data(), &ldb, 1, 1, 1, 1, 1);
    f06wbft_(&yes, &sorder, "T", "R", "U", "N", "N", &m, &n, &alpha, a.data(), b3.data(), &ldb, 1, 1, 1, 1, 1);
    EXPECT_EQ(b1, b2);
    EXPECT_EQ(b1, b3);
    std::vector<cplx> zfull(n * n), w0(ldb * n);
    fill(rng, zfull);
    fill(rng, w0);
    for (int i = 0; i < n; ++i) zfull[i + i * n] += 3.0;
    const std::vector<cplx> z = rfp::to_rfp(zfull, n, n, 'C', 'L');
    const cplx calpha(0.5, 1.0);
    std::vector<cplx> w1 = w0, w2 = w0, w3 = w0;
    f06wpf_("C", "R", "L", "C", "N", &m, &n, &calpha, z.data(), w1.data(), &ldb, 1, 1, 1, 1, 1);
    ztfsm_("C", "R", "L", "C", "N", &m, &n, &calpha, z.data(), w2.data(), &ldb, 1, 1, 1, 1, 1);
    f06wpft_(&yes, &sorder, "C", "R", "L", "C", "N", &m, &n, &calpha, z.data(), w3.data(), &ldb, 1, 1, 1, 1, 1);
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(w1, w3);

    std::string out;
    {
        qv::testing::TraceOn on(2);
        out = qv::testing::capture_stdout(
            [&] { f06wbf_("T", "l", "U", "N", "N", &m, &n, &alpha, a.data(), b1.data(), &ldb, 1, 1, 1, 1, 1); });
    }
    EXPECT_NE(out.find("F06WBFT"), std::string::npos);
    EXPECT_NE(out.find("    A(10)"), std::string::npos);   // SIDE 'l': M(M+1)/2 elements
    EXPECT_EQ(out.find("    A(11)"), std::string::npos);
    EXPECT_NE(out.find("    B(6,5)"), std::string::npos);   // LDB rows
    {
        qv::testing::TraceOn on(1);
        out = qv::testing::capture_stdout(
            [&] { f06wpf_("C", "R", "L", "C", "N", &m, &n, &calpha, z.data(), w1.data(), &ldb, 1, 1, 1, 1, 1); });
    }
    EXPECT_NE(out.find("F06WPFT"), std::string::npos);
    EXPECT_NE(out.find("    A(15)"), std::string::npos);   // SIDE 'R': N(N+1)/2 elements
    EXPECT_NE(out.find("( = imag part)"), std::string::npos);
}

}  // namespace
