// Functions of symmetric and Hermitian matrices: the exponential and a
// caller's function through both updates, the triangles written and kept,
// IFLAG, the argument failures and their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/f01.h"

namespace {

using C = std::complex<double>;
using Vec = std::vector<double>;
using qv::testing::capture_stdout;
using qv::testing::lines;
using qv::testing::soft_exit;

// A random symmetric (Hermitian) matrix with eigenvalues of both signs.
template <class T>
std::vector<T> symmetric(int n, unsigned seed) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<T> a(static_cast<std::size_t>(n * n));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) {
            T v;
            if constexpr (std::is_same_v<T, C>) v = i == j ? C(u(g), 0) : C(u(g), u(g));
            else v = u(g);
            a[static_cast<std::size_t>(i + j * n)] = v;
            if constexpr (std::is_same_v<T, C>) a[static_cast<std::size_t>(j + i * n)] = std::conj(v);
            else a[static_cast<std::size_t>(j + i * n)] = v;
        }
    return a;
}

int g_calls = 0;
extern "C" void identity(int* iflag, const int* n, const double* x, double* fx, int* iuser, double* ruser) {
    ++g_calls;
    for (int i = 0; i < *n; ++i) fx[i] = x[i] * ruser[0];
    if (iuser[0] != 0) *iflag = iuser[0];
}
extern "C" void exponential(int*, const int* n, const double* x, double* fx, int*, double*) {
    ++g_calls;
    for (int i = 0; i < *n; ++i) fx[i] = std::exp(x[i]);
}

TEST(F01Functions, CallersFunctionGivesBackTheMatrixThroughEitherUpdate) {
    const int n = 7;
    for (const char* uplo : {"U", "l"}) {
        // f(x) = x has negative values: the rank-2k update; f(x) = -x too.
        for (const double sign : {1.0, -1.0}) {
            Vec a = symmetric<double>(n, 4), want = a;
            int iuser[1] = {0}, iflag = 9, ifail = 0;
            double ruser[1] = {sign};
            g_calls = 0;
            f01eff_(uplo, &n, a.data(), &n, identity, iuser, ruser, &iflag, &ifail, 1);
            ASSERT_EQ(ifail, 0);
            EXPECT_EQ(iflag, 0);
            EXPECT_EQ(g_calls, 1);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    const std::size_t k = static_cast<std::size_t>(i + j * n);
                    const bool in = (uplo[0] == 'U') ? i <= j : i >= j;
                    if (in) EXPECT_NEAR(a[k], sign * want[k], 1e-14) << i << "," << j;
                    else EXPECT_EQ(a[k], want[k]) << "the other triangle is kept";
                }
        }
        std::vector<C> h = symmetric<C>(n, 5), hwant = h;
        int iuser[1] = {0}, iflag = 0, ifail = 0;
        double ruser[1] = {1.0};
        f01fff_(uplo, &n, h.data(), &n, identity, iuser, ruser, &iflag, &ifail, 1);
        ASSERT_EQ(ifail, 0);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const std::size_t k = static_cast<std::size_t>(i + j * n);
                if ((uplo[0] == 'U') ? i <= j : i >= j) EXPECT_LT(std::abs(h[k] - hwant[k]), 1e-14);
                if (i == j) EXPECT_EQ(h[k].imag(), 0.0) << "a real diagonal";
            }
    }
}

TEST(F01Functions, ExponentialAgreesWithTheCallersExponential) {
    const int n = 9;
    Vec a = symmetric<double>(n, 8), b = a;
    int ifail = 0, iflag = 0, iuser[1] = {0};
    double ruser[1] = {0};
    f01edf_("L", &n, a.data(), &n, &ifail, 1);
    ASSERT_EQ(ifail, 0);
    f01eff_("L", &n, b.data(), &n, exponential, iuser, ruser, &iflag, &ifail, 1);
    ASSERT_EQ(ifail, 0);
    for (int j = 0; j < n; ++j)
        for (int i = j; i < n; ++i) EXPECT_NEAR(a[static_cast<std::size_t>(i + j * n)], b[static_cast<std::size_t>(i + j * n)], 1e-13);
    // Diagonal and zero matrices.
    Vec d{1.0, 7.0, 0.0, -2.0};   // upper triangle diagonal, junk below
    const int two = 2;
    f01edf_("U", &two, d.data(), &two, &ifail, 1);
    EXPECT_NEAR(d[0], std::exp(1.0), 1e-15);
    EXPECT_NEAR(d[2], 0.0, 1e-15);
    EXPECT_EQ(d[1], 7.0) << "the lower triangle is not written";
    EXPECT_NEAR(d[3], std::exp(-2.0), 1e-16);
    std::vector<C> z(4, C(0, 0));
    f01fdf_("L", &two, z.data(), &two, &ifail, 1);
    EXPECT_EQ(z[0], C(1, 0));
    EXPECT_EQ(z[1], C(0, 0));
    EXPECT_EQ(z[3], C(1, 0));
}

TEST(F01Functions, RowStoredMatrixTakesTheOtherTriangle) {
    const int n = 4, rows = 2;
    Vec a = symmetric<double>(n, 2), b = a;
    int ifail = 0, iflag = 0, iuser[1] = {0};
    double ruser[1] = {2.0};
    char eb[200];
    // Upper by rows is lower by columns: only the lower triangle changes.
    f01effn_(&rows, "U", &n, a.data(), &n, reinterpret_cast<qv_proc>(identity), f01eff_fh_, iuser, ruser, &iflag, eb,
             &ifail, 1, 200);
    ASSERT_EQ(ifail, 0);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const std::size_t k = static_cast<std::size_t>(i + j * n);
            if (i >= j) EXPECT_NEAR(a[k], 2 * b[k], 1e-14);
            else EXPECT_EQ(a[k], b[k]);
        }
}

TEST(F01Functions, IflagAndOrderZero) {
    const int n = 3;
    Vec a = symmetric<double>(n, 1), keep = a;
    int iuser[1] = {5}, iflag = 0, ifail = -1;
    double ruser[1] = {1.0};
    const std::string out = capture_stdout([&] { f01eff_("U", &n, a.data(), &n, identity, iuser, ruser, &iflag, &ifail, 1); });
    EXPECT_EQ(ifail, -6);
    EXPECT_EQ(iflag, 5);
    EXPECT_EQ(a, keep);
    EXPECT_EQ(lines(out), soft_exit({" ** IFLAG was set to a nonzero value in F."}, "F01EFF", -6));
    const int zero = 0;
    g_calls = 0;
    iflag = 4;
    ifail = 0;
    f01eff_("L", &zero, a.data(), &zero, identity, iuser, ruser, &iflag, &ifail, 1);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(iflag, 0);
    EXPECT_EQ(g_calls, 0);
}

TEST(F01Functions, ArgumentFailures) {
    Vec a(9, 3.0);
    std::vector<C> c(9, C(3, 3));
    auto real_exp = [&](const char* uplo, int n, int lda) {
        int ifail = -1;
        std::string out = capture_stdout([&] { f01edf_(uplo, &n, a.data(), &lda, &ifail, 1); });
        return std::make_pair(ifail, lines(out));
    };
    auto herm_exp = [&](const char* uplo, int n, int lda) {
        int ifail = -1;
        std::string out = capture_stdout([&] { f01fdf_(uplo, &n, c.data(), &lda, &ifail, 1); });
        return std::make_pair(ifail, lines(out));
    };
    EXPECT_EQ(real_exp("X", 3, 3).second,
              soft_exit({" ** On entry, UPLO = 'X'.", " ** Constraint: UPLO = 'L' or 'U'."}, "F01EDF", -1));
    EXPECT_EQ(real_exp(" ", 3, 3).second[0], " ** On entry, UPLO = '_'.");
    EXPECT_EQ(real_exp("U", -1, 3).second,
              soft_exit({" ** On entry, N =               -1.", " ** Constraint: N >= 0."}, "F01EDF", -2));
    EXPECT_EQ(real_exp("U", 3, 2).second,
              soft_exit({" ** On entry, LDA =                2 and N =                3.", " ** Constraint: LDA >= N."},
                   "F01EDF", -4));
    EXPECT_EQ(herm_exp("X", 3, 3).second, soft_exit({" ** On entry, UPLO was invalid."}, "F01FDF", -1));
    EXPECT_EQ(herm_exp("L", -2, 3).second, soft_exit({" ** On entry, N was invalid."}, "F01FDF", -2));
    EXPECT_EQ(herm_exp("L", 3, 2).second, soft_exit({" ** On entry, LDA was invalid."}, "F01FDF", -4));
    EXPECT_EQ(a, Vec(9, 3.0));
    EXPECT_EQ(c, std::vector<C>(9, C(3, 3)));
}

}  // namespace
