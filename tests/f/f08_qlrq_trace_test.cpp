// The QL/RQ and tridiagonal-reduction entries: golden traces, and CALL_VENDOR
// reaching the vendor's routines with the engines' results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f08_qlrq.h"
#include "qorvex/f08_symtrd.h"

namespace {

TEST(QlRqTrace, FactorisationGoldenText) {
    const int m = 3, n = 2, lda = 3, lwork = 2;
    double a[6] = {1.0, 2.0, 2.0, 0.0, 3.0, 4.0}, tau[2] = {}, work[2] = {};
    int info = -1;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] { f08cef_(&m, &n, a, &lda, tau, work, &lwork, &info); });
    }
    EXPECT_EQ(info, 0);
    EXPECT_EQ(out, qv::testing::golden("f08cef_trace.txt"));
}

TEST(QlRqTrace, RqMultiplicationGoldenText) {
    // SIDE 'R': A is logged with N columns.
    const int m = 1, n = 2, k = 1, lda = 1, ldc = 1, lwork = 1;
    double a[2] = {0.5, 1.0}, tau[1] = {1.6}, c[2] = {1.0, 2.0}, work[1] = {};
    int info = -1;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout(
            [&] { f08ckf_("R", "N", &m, &n, &k, a, &lda, tau, c, &ldc, work, &lwork, &info, 1, 1); });
    }
    EXPECT_EQ(info, 0);
    EXPECT_EQ(out, qv::testing::golden("f08ckf_trace.txt"));
}

TEST(QlRqTrace, TridiagonalMultiplicationGoldenText) {
    const int m = 2, n = 1, lda = 2, ldc = 2, lwork = 1;
    double a[4] = {1.0, 0.0, 0.0, 1.0}, tau[1] = {0.0}, c[2] = {3.0, 4.0}, work[1] = {};
    int info = -1;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout(
            [&] { f08fgf_("L", "U", "T", &m, &n, a, &lda, tau, c, &ldc, work, &lwork, &info, 1, 1, 1); });
    }
    EXPECT_EQ(info, 0);
    EXPECT_EQ(out, qv::testing::golden("f08fgf_trace.txt"));
}

TEST(QlRqTrace, CallVendorReachesTheVendorRoutines) {
    const int yes = 1, no = 0, sorder = 1, m = 12, n = 9;
    const auto a0 = qv::testing::random_matrix<qv_complex>(m, n, 8);
    auto a1 = a0, a2 = a0;
    std::vector<qv_complex> t1(n), t2(n), w(64 * m);
    int lw = static_cast<int>(w.size()), i1 = -1, i2 = -1;
    f08cvft_(&yes, &sorder, &m, &n, a1.data(), &a1.ld, t1.data(), w.data(), &lw, &i1);
    f08cvft_(&no, &sorder, &m, &n, a2.data(), &a2.ld, t2.data(), w.data(), &lw, &i2);
    EXPECT_EQ(i1, i2);
    for (std::size_t i = 0; i < a1.v.size(); ++i) EXPECT_NEAR(std::abs(a1.v[i] - a2.v[i]), 0.0, 1e-13);
    const auto s0 = qv::testing::hermitian_indefinite<double>(n, 10, qv::testing::Spread::Geometric, 4);
    auto s1 = s0, s2 = s0;
    std::vector<double> d1(n), d2(n), e1(n), e2(n), u1(n), u2(n), dw(64 * n);
    int dlw = static_cast<int>(dw.size());
    f08feft_(&yes, &sorder, "L", &n, s1.data(), &s1.ld, d1.data(), e1.data(), u1.data(), dw.data(), &dlw, &i1, 1);
    f08feft_(&no, &sorder, "L", &n, s2.data(), &s2.ld, d2.data(), e2.data(), u2.data(), dw.data(), &dlw, &i2, 1);
    EXPECT_TRUE(qv::testing::same_bits(d1, d2));
}

}  // namespace
