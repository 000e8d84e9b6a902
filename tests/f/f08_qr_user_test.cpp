// The user routines of the QR, LQ, pivoted QR, RZ and least-squares families:
// entries equal to their engines, golden traces for the argument shapes
// (RCOND, JPVT and RANK; zero extents of the unblocked pivoted QR; SIDE and
// L of the RZ product), and CALL_VENDOR through a trace layer.
#include <gtest/gtest.h>

#include <complex>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f08_ls.h"
#include "qorvex/f08_qr.h"
#include "qorvex/f08_qr_user.h"
#include "qorvex/f08_qrcp.h"
#include "qorvex/f08_rz.h"

namespace {

using cplx = std::complex<double>;

// Entries reach their engines: the same bits as a direct engine call, also
// when the caller passes a hidden length other than 1.
TEST(QrUserRoutines, EntriesMatchTheirEngines) {
    const int m = 9, n = 6, nrhs = 2, lwork = 400;
    const auto a = qv::testing::random_matrix<double>(m, n, 1);
    const auto b = qv::testing::random_matrix<double>(m, nrhs, 2);
    {
        auto a1 = a, a2 = a;
        auto b1 = b, b2 = b;
        std::vector<double> w1(lwork), w2(lwork);
        int i1 = -1, i2 = -1;
        // TRANS 'T' on a 6 by 9 problem: B needs max(M, N) rows.
        auto bt = qv::testing::random_matrix<double>(m, nrhs, 3);
        auto bt2 = bt;
        f08aaf_("Transposed", &m, &n, &nrhs, a1.data(), &a1.ld, bt.data(), &bt.ld, w1.data(), &lwork, &i1, 0);
        f08aafn_("T", &m, &n, &nrhs, a2.data(), &a2.ld, bt2.data(), &bt2.ld, w2.data(), &lwork, &i2, 1);
        EXPECT_EQ(i1, 0);
        EXPECT_EQ(i2, 0);
        EXPECT_EQ(bt.v, bt2.v);
        EXPECT_EQ(a1.v, a2.v);
        (void)b1;
        (void)b2;
    }
    {
        auto a1 = a, a2 = a;
        auto b1 = b, b2 = b;
        std::vector<double> w1(lwork), w2(lwork);
        std::vector<int> j1(n, 0), j2(n, 0);
        int i1 = -1, i2 = -1, r1 = -1, r2 = -1;
        const double rcond = 1e-10;
        f08baf_(&m, &n, &nrhs, a1.data(), &a1.ld, b1.data(), &b1.ld, j1.data(), &rcond, &r1, w1.data(), &lwork, &i1);
        f08bafn_(&m, &n, &nrhs, a2.data(), &a2.ld, b2.data(), &b2.ld, j2.data(), &rcond, &r2, w2.data(), &lwork, &i2);
        EXPECT_EQ(i1, 0);
        EXPECT_EQ(r1, r2);
        EXPECT_EQ(b1.v, b2.v);
        EXPECT_EQ(a1.v, a2.v);
    }
}


// One routine per argument shape, traced in full.
TEST(QrUserRoutines, GoldenTraces) {
    std::string out;
    {
        qv::testing::TraceOn on(1);
        out = qv::testing::capture_stdout([] {
            const int m = 3, n = 2, nrhs = 1, lda = 3, ldb = 3, lwork = 100;
            double a[6] = {2, 0, 0, 0, 1, 0}, b[3] = {4, 3, 1}, w[100] = {};
            int jpvt[2] = {0, 0}, rank = -1, info = -1;
            const double rcond = 0.01;
            f08baf_(&m, &n, &nrhs, a, &lda, b, &ldb, jpvt, &rcond, &rank, w, &lwork, &info);
        });
    }
    EXPECT_EQ(out, qv::testing::golden("f08baf_trace.txt"));
    {
        qv::testing::TraceOn on(1);
        out = qv::testing::capture_stdout([] {
            const int m = 2, n = 0, lda = 2;
            double a[2] = {}, tau[1] = {}, w[1] = {};   // the trace shows max(1, N) columns
            int jpvt[1] = {}, info = -1;
            f08bef_(&m, &n, a, &lda, jpvt, tau, w, &info);
        });
    }
    EXPECT_EQ(out, qv::testing::golden("f08bef_trace.txt"));
    {
        qv::testing::TraceOn on(1);
        out = qv::testing::capture_stdout([] {
            const int m = 4, n = 3, k = 2, l = 1, lda = 2, ldc = 4, lwork = 200;
            cplx a[6] = {{1, 0}, {0, 0}, {0, 0}, {1, 0}, {0.5, 0}, {0.25, 0}}, tau[2] = {{0.5, 0}, {0.25, 0}};
            cplx c[12], w[200] = {};
            for (int i = 0; i < 12; ++i) c[i] = cplx(i, 1);
            int info = -1;
            // The z parts sit in column M - L + 1 = 4 for SIDE 'L': A is 2 by 4.
            cplx a4[8] = {{1, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0.5, 0}, {0.25, 0}};
            (void)a;
            f08bxf_("L", "C", &m, &n, &k, &l, a4, &lda, tau, c, &ldc, w, &lwork, &info, 1, 1);
        });
    }
    EXPECT_EQ(out, qv::testing::golden("f08bxf_trace.txt"));
}

// CALL_VENDOR true: the vendor's routine of the LAPACK name does the work,
// with the same pivots and R up to rounding.
TEST(QrUserRoutines, CallVendorReachesTheVendor) {
    const int m = 20, n = 15, lwork = 2000, yes = 1, no = 0, sorder = 1;
    const auto a = qv::testing::random_matrix<double>(m, n, 4);
    auto a1 = a, a2 = a;
    std::vector<int> j1(n, 0), j2(n, 0);
    std::vector<double> t1(n), t2(n), w1(lwork), w2(lwork);
    int i1 = -1, i2 = -1;
    f08bfft_(&yes, &sorder, &m, &n, a1.data(), &a1.ld, j1.data(), t1.data(), w1.data(), &lwork, &i1);
    f08bfft_(&no, &sorder, &m, &n, a2.data(), &a2.ld, j2.data(), t2.data(), w2.data(), &lwork, &i2);
    EXPECT_EQ(i1, 0);
    EXPECT_EQ(i2, 0);
    EXPECT_EQ(j1, j2);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) EXPECT_NEAR(a1(i, j), a2(i, j), 1e-12 * std::abs(a1(0, 0)));
}

}  // namespace
