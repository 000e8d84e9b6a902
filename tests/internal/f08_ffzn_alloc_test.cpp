// The threaded forming of the tridiagonal reduction's Q when its scratch
// cannot be had: the serial QL forming runs, WORK(2) says so, and an empty Q
// returns as the threaded path does instead of failing on a valid call.
#include <gtest/gtest.h>

#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f08_qlrq.h"
#include "qorvex/f08_symtrd.h"
#include "qv/vendor_qlrq.hpp"

namespace qv::qr::par::testing {
void fail_scratch(int count);
}

namespace {

using qv::testing::Mat;

TEST(F08ffznScratch, FailedAllocationFormsSerially) {
    const int n = 80;
    auto a = qv::testing::hermitian_indefinite<double>(n, 1e2, qv::testing::Spread::Geometric, 31);
    std::vector<double> d(n), e(n), tau(n), w(64 * n);
    int lw = static_cast<int>(w.size()), info = 0;
    const char up = 'U';
    qv::vendor::dsytrd(&up, &n, a.data(), &a.ld, d.data(), e.data(), tau.data(), w.data(), &lw, &info, 1);
    // The arrangement before the QL step.
    Mat<double> pre = a;
    for (int j = 0; j + 1 < n; ++j) {
        for (int i = 0; i < j; ++i) pre(i, j) = pre(i, j + 1);
        pre(n - 1, j) = 0;
    }
    for (int i = 0; i + 1 < n; ++i) pre(i, n - 1) = 0;
    pre(n - 1, n - 1) = 1;
    // The serial result is the QL forming's, bit for bit.
    Mat<double> want = pre, got = pre, par = pre;
    const int k = n - 1;
    f08cffn_(&k, &k, &k, want.data(), &want.ld, tau.data(), w.data(), &lw, &info);
    qv::qr::par::testing::fail_scratch(1);
    f08ffzn_(&n, got.data(), &got.ld, tau.data(), w.data(), &lw, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(w[1], 0.5);
    EXPECT_TRUE(qv::testing::same_bits(want.v, got.v));
    f08ffzn_(&n, par.data(), &par.ld, tau.data(), w.data(), &lw, &info);
    EXPECT_EQ(w[1], 1.0);
    double diff = 0;
    for (std::size_t i = 0; i < par.v.size(); ++i) diff = std::max(diff, std::abs(par.v[i] - want.v[i]));
    EXPECT_LT(diff, 1e-13);
}

TEST(F08ffznScratch, EmptyOrderOnTheSerialPathReturnsQuietly) {
    qv::testing::reporter_silent();
    const int n = 0, one = 1, lw = 2;
    double a = 7, tau = 0, w[2] = {9, 9};
    int info = 0;
    qv::qr::par::testing::fail_scratch(1);
    f08ffzn_(&n, &a, &one, &tau, w, &lw, &info);
    qv::qr::par::testing::fail_scratch(0);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(a, 7.0);
    EXPECT_EQ(w[0], 0.0);
    EXPECT_EQ(w[1], 0.5);
}

}  // namespace
