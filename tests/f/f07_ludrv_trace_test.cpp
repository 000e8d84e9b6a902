// Trace layers of the drivers and their helpers: the argument blocks show
// what the routines return (IPIV, EQUED, ITER, INFO) on exit only, and the
// CALL_VENDOR branches reach a routine of the same contract.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_lu.h"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using qv::testing::trace_int;
using qv::testing::trace_line;
using cplx = std::complex<double>;

const int kYes = 1, kNo = 0, kOne = 1;

TEST(LuDrvTrace, SimpleDriverShowsPivotsAndInfoOnExitAndVendorAgrees) {
    const Mat<double> a0 = qv::testing::conditioned<double>(3, 3, 10, Spread::LogRandom, 2);
    const Mat<double> b0 = qv::testing::random_matrix<double>(3, 1, 3);
    Mat<double> a = a0, b = b0, av = a0, bv = b0;
    int ipiv[3], ipv[3], info = -1, infov = -1;
    const int n = 3, nrhs = 1;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout(
            [&] { f07aaft_(&kNo, &kOne, &n, &nrhs, a.data(), &n, ipiv, b.data(), &n, &info); });
    }
    f07aaft_(&kYes, &kOne, &n, &nrhs, av.data(), &n, ipv, bv.data(), &n, &infov);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(infov, 0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(b.v[i], bv.v[i], 1e-13);
    EXPECT_NE(out.find("    F07AAFT\n    Arguments on entry:"), std::string::npos);
    const std::size_t exit_block = out.find("Arguments on exit:");
    ASSERT_NE(exit_block, std::string::npos);
    EXPECT_EQ(out.find("IPIV(1)"), out.find("IPIV(1)", exit_block));
    EXPECT_NE(out.find(trace_line("IPIV(3)", trace_int(ipiv[2])), exit_block), std::string::npos);
    EXPECT_NE(out.find(trace_line("INFO", trace_int(0)), exit_block), std::string::npos);
}

// EQUED is shown on entry and exit as the one letter it is; the vendor
// branch returns the same scaling decision and a solution of the system.
TEST(LuDrvTrace, ExpertDriverTracesEquedAndVendorAgrees) {
    const int n = 4, nrhs = 1;
    const Mat<cplx> a0 = qv::testing::graded<cplx>(n, n, 1e-8, 1, 4);
    const Mat<cplx> b0 = qv::testing::random_matrix<cplx>(n, nrhs, 5);
    struct Run {
        Mat<cplx> a, af, b, x;
        int ipiv[4];
        char equed = '?';
        double r[4], c[4], rcond = -1, ferr[1], berr[1], rwork[8];
        cplx work[8];
        int info = -1;
    };
    Run o{a0, Mat<cplx>(n, n), b0, Mat<cplx>(n, nrhs)}, v{a0, Mat<cplx>(n, n), b0, Mat<cplx>(n, nrhs)};
    auto call = [&](const int* vendor, Run& s) {
        f07apft_(vendor, &kOne, "E", "N", &n, &nrhs, s.a.data(), &n, s.af.data(), &n, s.ipiv, &s.equed, s.r, s.c,
                 s.b.data(), &n, s.x.data(), &n, &s.rcond, s.ferr, s.berr, s.work, s.rwork, &s.info, 1, 1, 1);
    };
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] { call(&kNo, o); });
    }
    call(&kYes, v);
    EXPECT_EQ(o.info, 0);
    EXPECT_EQ(v.info, 0);
    EXPECT_EQ(o.equed, 'R');
    EXPECT_EQ(v.equed, 'R');
    EXPECT_LT(qv::testing::solve_ratio('N', a0, o.x, b0), 30.0);
    EXPECT_LT(qv::testing::solve_ratio('N', a0, v.x, b0), 30.0);
    EXPECT_NEAR(o.rcond, v.rcond, 1e-12 * v.rcond);
    const std::size_t exit_block = out.find("Arguments on exit:");
    ASSERT_NE(exit_block, std::string::npos);
    EXPECT_NE(out.find(trace_line("EQUED", "\"?\"")), std::string::npos);
    EXPECT_NE(out.find(trace_line("EQUED", "\"R\""), exit_block), std::string::npos);
    EXPECT_EQ(out.find("X(1,1)"), out.find("X(1,1)", exit_block));
}

// The mixed-precision trace layer's vendor branch is this library's own
// published name.
TEST(LuDrvTrace, MixedDriverVendorBranchIsThePublishedName) {
    const int n = 5, nrhs = 2;
    const Mat<double> a0 = qv::testing::conditioned<double>(n, n, 10, Spread::LogRandom, 6);
    const Mat<double> b = qv::testing::random_matrix<double>(n, nrhs, 7);
    Mat<double> a = a0, av = a0, x(n, nrhs), xv(n, nrhs);
    std::vector<double> w(n * nrhs), wv(n * nrhs);
    std::vector<float> s(n * (n + nrhs)), sv(n * (n + nrhs));
    int ipiv[5], ipv[5], iter = -9, iterv = -9, info = -1, infov = -1;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] {
            f07acft_(&kNo, &kOne, &n, &nrhs, a.data(), &n, ipiv, b.data(), &n, x.data(), &n, w.data(), s.data(),
                     &iter, &info);
        });
    }
    f07acft_(&kYes, &kOne, &n, &nrhs, av.data(), &n, ipv, b.data(), &n, xv.data(), &n, wv.data(), sv.data(), &iterv,
             &infov);
    EXPECT_EQ(x.v, xv.v);
    EXPECT_EQ(iter, iterv);
    EXPECT_EQ(info, 0);
    const std::size_t exit_block = out.find("Arguments on exit:");
    EXPECT_NE(out.find(trace_line("ITER", trace_int(iter)), exit_block), std::string::npos);
    EXPECT_NE(out.find("SWORK(1)", exit_block), std::string::npos);
}

// The other vendor branches give what the engines give.
TEST(LuDrvTrace, VendorBranchesOfTheHelpers) {
    const int n = 6;
    const Mat<double> a = qv::testing::conditioned<double>(n, n, 1e3, Spread::LogRandom, 8);
    Mat<double> lu = a;
    std::vector<int> ipiv(n);
    int info = -1;
    f07adf_(&n, &n, lu.data(), &n, ipiv.data(), &info);
    // Scale factors.
    double r[6], c[6], rv[6], cv[6], rc, cc, am, rcv, ccv, amv;
    int i1 = -1, i2 = -1;
    f07afft_(&kNo, &kOne, &n, &n, a.data(), &n, r, c, &rc, &cc, &am, &i1);
    f07afft_(&kYes, &kOne, &n, &n, a.data(), &n, rv, cv, &rcv, &ccv, &amv, &i2);
    EXPECT_EQ(i1, i2);
    for (int k = 0; k < n; ++k) {
        EXPECT_EQ(r[k], rv[k]);
        EXPECT_EQ(c[k], cv[k]);
    }
    EXPECT_EQ(am, amv);
    // Condition estimate.
    const double anorm = qv::testing::norm1(a);
    double rcond = -1, rcondv = -1, work[24];
    int iwork[6];
    f07agft_(&kNo, &kOne, "1", &n, lu.data(), &n, &anorm, &rcond, work, iwork, &i1, 1);
    f07agft_(&kYes, &kOne, "1", &n, lu.data(), &n, &anorm, &rcondv, work, iwork, &i2, 1);
    EXPECT_NEAR(rcond, rcondv, 1e-12 * rcondv);
    // Inverse.
    Mat<double> inv = lu, invv = lu;
    std::vector<double> w(64 * n);
    const int lwork = 64 * n;
    f07ajft_(&kNo, &kOne, &n, inv.data(), &n, ipiv.data(), w.data(), &lwork, &i1);
    f07ajft_(&kYes, &kOne, &n, invv.data(), &n, ipiv.data(), w.data(), &lwork, &i2);
    EXPECT_EQ(i1, 0);
    EXPECT_EQ(i2, 0);
    EXPECT_LT(qv::testing::inverse_ratio(a, inv), 30.0);
    EXPECT_LT(qv::testing::inverse_ratio(a, invv), 30.0);
}

}  // namespace
