// Mixed-precision positive-definite drivers: one row per ITER path (the
// single-precision path, values beyond the single range in B, A and a
// residual, a single factorisation that fails, no convergence, NaN), each
// checking the residual of X and whether A was kept or overwritten; the
// single-precision kernels (NaN pivots, INFO offsets, conjugation); bad
// arguments; the trace of the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_chol.h"
#include "qorvex/f07_chol_special.h"
#include "qorvex/f07_lu.h"
#include "qv/vendor_chol_special.hpp"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;
using cplxf = std::complex<float>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kRmax = static_cast<double>(std::numeric_limits<float>::max());

template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;
template <class T> using single_t = std::conditional_t<is_cplx<T>, cplxf, float>;

template <class T>
class Mixed : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(Mixed, Types);

template <class T>
struct Run {
    Mat<T> a, x;
    int iter = -99, info = -99;
};
// One call of the driver on copies of A and B; X starts at 7.
template <class T> Run<T> posv(char u, const Mat<T>& a, const Mat<T>& b) {
    Run<T> r{a, Mat<T>(b.m, b.n)};
    for (auto& v : r.x.v) v = T(7);
    const int n = a.n, nrhs = b.n;
    std::vector<T> work(static_cast<std::size_t>(n) * nrhs + 1);
    std::vector<single_t<T>> swork(static_cast<std::size_t>(n) * (n + nrhs) + 1);
    std::vector<double> rwork(n + 1);
    if constexpr (is_cplx<T>)
        f07fqf_(&u, &n, &nrhs, r.a.data(), &r.a.ld, b.data(), &b.ld, r.x.data(), &r.x.ld, work.data(), swork.data(),
                rwork.data(), &r.iter, &r.info, 1);
    else
        f07fcf_(&u, &n, &nrhs, r.a.data(), &r.a.ld, b.data(), &b.ld, r.x.data(), &r.x.ld, work.data(), swork.data(),
                &r.iter, &r.info, 1);
    return r;
}
template <class T> Mat<T> factor(char u, Mat<T> a) {
    int info = 0;
    if constexpr (is_cplx<T>) f07frf_(&u, &a.n, a.data(), &a.ld, &info, 1);
    else f07fdf_(&u, &a.n, a.data(), &a.ld, &info, 1);
    return a;
}
// The full Hermitian matrix from its UPLO triangle (the other holds junk in
// the tests' inputs).
template <class T> Mat<T> full(char u, const Mat<T>& a) {
    Mat<T> f = a;
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.n; ++i)
            if (u == 'U' ? i > j : i < j) {
                if constexpr (is_cplx<T>) f(i, j) = std::conj(a(j, i));
                else f(i, j) = a(j, i);
            }
    return f;
}

enum class AState { Kept, Factor };
struct Row {
    const char* what;
    int iter;  // expected ITER; 99: any of 0..30
    AState a;
};

template <class T>
void check(const Row& row, char u, const Mat<T>& a, const Mat<T>& b) {
    SCOPED_TRACE(std::string(row.what) + " uplo " + u);
    const Run<T> r = posv(u, a, b);
    EXPECT_EQ(r.info, 0);
    if (row.iter == 99) {
        EXPECT_GE(r.iter, 0);
        EXPECT_LE(r.iter, 30);
    } else {
        EXPECT_EQ(r.iter, row.iter);
    }
    if (row.a == AState::Kept) EXPECT_TRUE(qv::testing::same_bits(r.a.v, a.v));
    else EXPECT_TRUE(qv::testing::same_bits(r.a.v, factor(u, a).v));
    EXPECT_LT(qv::testing::solve_ratio('N', full(u, a), r.x, b), 30.0);
}

TYPED_TEST(Mixed, EveryIterPath) {
    using T = TypeParam;
    for (char u : {'U', 'L'}) {
        const int n = 40;
        const Mat<T> good = qv::testing::hermitian_definite<T>(n, 10, Spread::Geometric, 1);
        const Mat<T> b = qv::testing::random_matrix<T>(n, 3, 2);
        check(Row{"well conditioned", 99, AState::Kept}, u, good, b);
        // 4·I and integer right-hand sides: the single solution is exact.
        Mat<T> four(n, n), ints = b;
        for (int k = 0; k < n; ++k) four(k, k) = T(4);
        for (auto& v : ints.v) v = T(std::round(std::real(v) * 100));
        check(Row{"no refinement needed", 0, AState::Kept}, u, four, ints);

        Mat<T> big_b = b;
        big_b(5, 1) = T(1e39);
        check(Row{"1e39 in B", -2, AState::Factor}, u, good, big_b);
        Mat<T> edge_b = b, eye(n, n);
        for (int k = 0; k < n; ++k) eye(k, k) = T(1);
        edge_b(5, 1) = T(-kRmax);  // the bound itself is accepted
        check(Row{"-RMAX in B", 99, AState::Kept}, u, eye, edge_b);

        Mat<T> big_a = good;
        const int i = u == 'U' ? 3 : 30, j = u == 'U' ? 30 : 3;
        big_a(i, j) = T(1e39);  // inside the UPLO triangle
        big_a(j, i) = T(1e39);
        for (int k = 0; k < n; ++k) big_a(k, k) = T(1e40);
        check(Row{"1e39 in A", -2, AState::Factor}, u, big_a, b);
        Mat<T> junk = good;
        junk(j, i) = T(1e39);  // outside the triangle: never read
        check(Row{"1e39 outside the triangle", 99, AState::Kept}, u, junk, b);

        // X = 1e38 / 1e-9 overflows single precision: the residual is
        // infinite, out of the single range.
        Mat<T> tiny(1, 1), huge_b(1, 1);
        tiny(0, 0) = T(1e-9);
        huge_b(0, 0) = T(1e38);
        // (complex: the infinite solution times the zero imaginary part gives a
        // NaN part, which passes the range test; the steps then run out)
        check(Row{"single overflow in the solution", is_cplx<T> ? -31 : -2, AState::Factor}, u, tiny, huge_b);

        // [1 1; 1 1+1e-10] rounds to a singular matrix in single precision.
        Mat<T> near(n, n);
        for (int k = 0; k < n; ++k) near(k, k) = T(4);
        near(0, 0) = near(0, 1) = near(1, 0) = T(1);
        near(1, 1) = T(1 + 1e-10);
        check(Row{"definite only in double", -3, AState::Factor}, u, near, b);

        check(Row{"ill conditioned", -31, AState::Factor}, u,
              qv::testing::hermitian_definite<T>(n, is_cplx<T> ? 5e7 : 4e8, Spread::OneSmall, 4), b);
    }
}

// A NaN pivot fails the single factorisation in both the real and the complex
// kernel, and the double factorisation stops too: X stays untouched.
TYPED_TEST(Mixed, NaNDiagonalFallsBackAndLeavesX) {
    using T = TypeParam;
    Mat<T> a = qv::testing::hermitian_definite<T>(6, 10, Spread::Geometric, 5);
    a(2, 2) = T(kNaN);
    const Mat<T> b = qv::testing::random_matrix<T>(6, 2, 6);
    const Run<T> r = posv('L', a, b);
    EXPECT_EQ(r.iter, -3);
    EXPECT_EQ(r.info, 3);
    for (const T& v : r.x.v) EXPECT_EQ(v, T(7));
}

// A NaN in B never counts as converged: the refinement runs out and the
// double path answers.
TYPED_TEST(Mixed, NaNInBDoesNotPass) {
    using T = TypeParam;
    const Mat<T> a = qv::testing::hermitian_definite<T>(5, 10, Spread::Geometric, 5);
    Mat<T> b = qv::testing::random_matrix<T>(5, 2, 6);
    b(1, 1) = T(kNaN);
    const Run<T> r = posv('U', a, b);
    EXPECT_EQ(r.iter, -31);
    EXPECT_EQ(r.info, 0);
    EXPECT_FALSE(std::isnan(std::real(r.x(0, 0))));
}

// No right-hand sides: the single factor is still formed, nothing is tested,
// and WORK (of no length) is not touched.
TYPED_TEST(Mixed, NoRightHandSides) {
    using T = TypeParam;
    const int n = 8, nrhs = 0, ld = n;
    Mat<T> a = qv::testing::hermitian_definite<T>(n, 10, Spread::Geometric, 5), x(n, 1);
    const Mat<T> kept = a;
    std::vector<single_t<T>> swork(n * n);
    std::vector<double> rwork(n);
    int iter = -9, info = -9;
    T* work = nullptr;
    if constexpr (is_cplx<T>)
        f07fqf_("L", &n, &nrhs, a.data(), &a.ld, x.data(), &ld, x.data(), &ld, work, swork.data(), rwork.data(), &iter,
                &info, 1);
    else f07fcf_("L", &n, &nrhs, a.data(), &a.ld, x.data(), &ld, x.data(), &ld, work, swork.data(), &iter, &info, 1);
    EXPECT_EQ(iter, 0);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(a.v, kept.v);
    // Not definite in single precision: the double factorisation reports.
    a(3, 3) = T(-1);
    if constexpr (is_cplx<T>)
        f07fqf_("L", &n, &nrhs, a.data(), &a.ld, x.data(), &ld, x.data(), &ld, work, swork.data(), rwork.data(), &iter,
                &info, 1);
    else f07fcf_("L", &n, &nrhs, a.data(), &a.ld, x.data(), &ld, x.data(), &ld, work, swork.data(), &iter, &info, 1);
    EXPECT_EQ(iter, -3);
    EXPECT_EQ(info, 4);
}

TYPED_TEST(Mixed, AgreesWithTheVendor) {
    using T = TypeParam;
    const int n = 120, nrhs = 4;
    const Mat<T> a = qv::testing::hermitian_definite<T>(n, 1e3, Spread::Geometric, 9);
    const Mat<T> b = qv::testing::random_matrix<T>(n, nrhs, 10);
    const Run<T> r = posv('U', a, b);
    Mat<T> va = a, vx(n, nrhs);
    std::vector<T> work(n * nrhs);
    std::vector<single_t<T>> swork(n * (n + nrhs));
    std::vector<double> rwork(n);
    int iter = 0, info = 0;
    if constexpr (is_cplx<T>)
        qv::vendor::zcposv("U", &n, &nrhs, va.data(), &va.ld, b.data(), &b.ld, vx.data(), &vx.ld, work.data(),
                           swork.data(), rwork.data(), &iter, &info, 1);
    else
        qv::vendor::dsposv("U", &n, &nrhs, va.data(), &va.ld, b.data(), &b.ld, vx.data(), &vx.ld, work.data(),
                           swork.data(), &iter, &info, 1);
    EXPECT_EQ(r.info, info);
    EXPECT_EQ(r.iter >= 0, iter >= 0);
    EXPECT_NEAR(r.iter, iter, 1);
    EXPECT_LT(qv::testing::solve_ratio('N', a, vx, b), 30.0);
}

// ---- single-precision kernels ----------------------------------------------
TEST(MixedKernels, RealUnblockedStopsOnNaNPivot) {
    std::vector<float> a = {4, 0, 0, 0, std::nanf(""), 0, 0, 0, 9};
    const int n = 3, lda = 3;
    int info = -1;
    f07fcxn_("U", &n, a.data(), &lda, &info, 1);
    EXPECT_EQ(info, 2);
    std::vector<cplxf> c = {4, 0, 0, 0, cplxf(std::nanf(""), 0), 0, 0, 0, 9};
    f07fqxn_("L", &n, c.data(), &lda, &info, 1);
    EXPECT_EQ(info, 2);
}

// INFO counts from the first column of the whole matrix (block size 64: the
// failure at 70 is in the second block); the complex diagonal's imaginary
// parts are never read and the factor's are zero.
TEST(MixedKernels, BlockedInfoAndDiagonal) {
    const int n = 100;
    Mat<double> d = qv::testing::hermitian_definite<double>(n, 10, Spread::Geometric, 3);
    Mat<cplx> z = qv::testing::hermitian_definite<cplx>(n, 10, Spread::Geometric, 3);
    for (char u : {'U', 'L'}) {
        std::vector<float> s(n * n);
        std::vector<cplxf> c(n * n);
        for (int k = 0; k < n * n; ++k) s[k] = static_cast<float>(d.v[k]);
        for (int k = 0; k < n * n; ++k) c[k] = cplxf(z.v[k]);
        for (int k = 0; k < n; ++k) c[k + k * n].imag(5.0f);
        int info = -1;
        f07fqyn_(&u, &n, c.data(), &n, &info, 1);
        EXPECT_EQ(info, 0);
        for (int k = 0; k < n; ++k) EXPECT_EQ(c[k + k * n].imag(), 0.0f);
        s[69 + 69 * n] = -1.0f;
        f07fcyn_(&u, &n, s.data(), &n, &info, 1);
        EXPECT_EQ(info, 70);
    }
}

// A block size of 1 in the tuning table makes the blocked factorisation the
// unblocked one, bit for bit; the table is restored after.
TEST(MixedKernels, BlockSizeOneIsUnblocked) {
    const int n = 90, one = 1, write = 1, read = 0;
    const Mat<double> d = qv::testing::hermitian_definite<double>(n, 10, Spread::Geometric, 3);
    std::vector<float> s(n * n);
    for (int k = 0; k < n * n; ++k) s[k] = static_cast<float>(d.v[k]);
    std::vector<float> t = s, u = s;
    int saved = 0, nb = 1, info = -1;
    f07zazn_(&one, "F07FCYN", &saved, &read, 7);
    EXPECT_EQ(saved, 64);
    f07zazn_(&one, "F07FCYN", &nb, &write, 7);
    f07fcyn_("L", &n, s.data(), &n, &info, 1);
    f07zazn_(&one, "F07FCYN", &saved, &write, 7);
    EXPECT_EQ(info, 0);
    f07fcxn_("L", &n, t.data(), &n, &info, 1);
    EXPECT_EQ(s, t);
    f07fcyn_("L", &n, u.data(), &n, &info, 1);  // two blocks of 64 and 26
    EXPECT_EQ(info, 0);
    double diff = 0;
    for (int k = 0; k < n * n; ++k) diff = std::max(diff, static_cast<double>(std::fabs(u[k] - t[k])));
    EXPECT_LT(diff, 1e-5);
}

TEST(MixedKernels, ConjugationFlipsTheSignBit) {
    std::vector<cplxf> x = {cplxf(1, 0), cplxf(2, 3), cplxf(4, -5)};
    const int n = 2, inc = -2;
    f07fqvn_(&n, x.data(), &inc);
    EXPECT_TRUE(std::signbit(x[0].imag()));
    EXPECT_EQ(x[1], cplxf(2, 3));
    EXPECT_EQ(x[2], cplxf(4, 5));
}

TEST(MixedKernels, TriangleConversionStopsAtTheFirstOutOfRange) {
    Mat<double> a(3, 3);
    for (auto& v : a.v) v = 1;
    a(1, 2) = 1e39;
    a(2, 1) = kNaN;
    std::vector<float> s(9, -7.0f);
    int info = -1;
    const int n = 3;
    f07fczn_("L", &n, a.data(), &a.ld, s.data(), &n, &info, 1);  // the NaN passes
    EXPECT_EQ(info, 0);
    EXPECT_TRUE(std::isnan(s[5]));
    std::fill(s.begin(), s.end(), -7.0f);
    f07fczn_("U", &n, a.data(), &a.ld, s.data(), &n, &info, 1);
    EXPECT_EQ(info, 1);
    EXPECT_EQ(s[6], 1.0f);   // (0,2) converted before (1,2)
    EXPECT_EQ(s[7], -7.0f);  // (1,2) not
}

// ---- bad arguments ---------------------------------------------------------
TYPED_TEST(Mixed, BadArguments) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    Mat<T> a(4, 4), x(4, 1);
    std::vector<T> work(4);
    std::vector<single_t<T>> swork(20);
    std::vector<double> rwork(4);
    auto call = [&](char u, int n, int nrhs, int lda, int ldb, int ldx) {
        int iter = 5, info = 0;
        if constexpr (is_cplx<T>)
            f07fqfn_(&u, &n, &nrhs, a.data(), &lda, x.data(), &ldb, x.data(), &ldx, work.data(), swork.data(),
                     rwork.data(), &iter, &info, 1);
        else
            f07fcfn_(&u, &n, &nrhs, a.data(), &lda, x.data(), &ldb, x.data(), &ldx, work.data(), swork.data(), &iter,
                     &info, 1);
        EXPECT_EQ(iter, 0);
        return info;
    };
    EXPECT_EQ(call('X', 4, 1, 4, 4, 4), -1);
    EXPECT_EQ(call('U', -1, 1, 4, 4, 4), -2);
    EXPECT_EQ(call('U', 4, -1, 4, 4, 4), -3);
    EXPECT_EQ(call('U', 4, 1, 3, 4, 4), -5);
    EXPECT_EQ(call('U', 4, 1, 4, 3, 4), -7);
    EXPECT_EQ(call('U', 4, 1, 4, 4, 3), -9);
    EXPECT_EQ(call('U', 0, 1, 1, 1, 1), 0);
    std::vector<float> s(16);
    const int n = 4, m1 = -1, three = 3, one = 1;
    int info = 0;
    f07fcyn_("X", &n, s.data(), &n, &info, 1);
    EXPECT_EQ(info, -1);
    f07fcxn_("U", &m1, s.data(), &n, &info, 1);
    EXPECT_EQ(info, -2);
    f07fcyn_("U", &n, s.data(), &three, &info, 1);
    EXPECT_EQ(info, -4);
    f07fcwn_("U", &n, &m1, s.data(), &n, s.data(), &n, &info, 1);
    EXPECT_EQ(info, -3);
    f07fcwn_("U", &n, &one, s.data(), &three, s.data(), &n, &info, 1);
    EXPECT_EQ(info, -5);
    f07fcwn_("U", &n, &one, s.data(), &n, s.data(), &three, &info, 1);
    EXPECT_EQ(info, -7);
}

// ---- trace -----------------------------------------------------------------
TEST(MixedTrace, ExitBlockShowsTheSingleWorkspace) {
    const int n = 2, nrhs = 1, ld = 2;
    std::vector<double> a = {4, 2, 2, 5}, b = {2, 7}, x(2), work(2);
    std::vector<float> swork(6);
    int iter = 0, info = 0;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] {
            f07fcf_("L", &n, &nrhs, a.data(), &ld, b.data(), &ld, x.data(), &ld, work.data(), swork.data(), &iter,
                    &info, 1);
        });
    }
    EXPECT_EQ(out, qv::testing::golden("f07fcf_trace.txt"));
    EXPECT_EQ(iter, 0);
    EXPECT_EQ(x[0], -0.25);
    EXPECT_EQ(x[1], 1.5);
}

}  // namespace
