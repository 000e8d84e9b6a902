// The matrix exponential with an allocation made to fail at each site: the
// error is -999, and a failure of the squaring matrix leaves the unsquared
// approximant of the scaled matrix in A.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "qorvex/f01.h"

namespace qv::f01::testing {
void fail_allocation(int k);
}

namespace {

using C = std::complex<double>;

TEST(F01ExpmAlloc, EverySiteFailsCleanly) {
    const int n = 3;
    // Norm 30 takes the scaling branch (s = 3): complex allocations are the
    // thresholds, W1, W2, IPIV, the coefficients, A2, A4, A6, then W3.
    const std::vector<C> a0{C(10, 1), C(2, 0), C(0, 3), C(1, 0), C(9, 0), C(4, 0), C(0, 0), C(5, 1), C(8, 2)};
    for (int site = 1; site <= 9; ++site) {
        SCOPED_TRACE(site);
        std::vector<C> a = a0;
        int ifail = 1;
        qv::f01::testing::fail_allocation(site);
        f01fcf_(&n, a.data(), &n, &ifail);
        EXPECT_EQ(ifail, -999);
        if (site < 9) continue;
        // W3 failed: A holds r13(A / 2^s), computed by the core directly.
        double nu = 0;
        for (int j = 0; j < n; ++j) {
            double s = 0;
            for (int i = 0; i < n; ++i) s += std::abs(a0[static_cast<std::size_t>(i + j * n)]);
            nu = std::max(nu, s);
        }
        double x = std::log10(nu / 5.371920351148152) / 0.3010299956639812, t = std::trunc(x);
        if (t < x) t += 1;
        std::vector<C> want = a0, w1(9), w2(9);
        for (C& v : want) v = C(v.real() / std::ldexp(1.0, static_cast<int>(t)), v.imag() / std::ldexp(1.0, static_cast<int>(t)));
        std::vector<int> ipiv(3);
        char eb[200];
        int res = 0;
        const int thirteen = 13;
        f01fcyn_(&n, &thirteen, want.data(), &n, w1.data(), w2.data(), ipiv.data(), eb, &res, 200);
        ASSERT_EQ(res, 0);
        EXPECT_EQ(a, want);
    }
    // The real engine takes one more allocation (the norm's workspace).
    std::vector<double> r{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int site = 1; site <= 10; ++site) {
        std::vector<double> a = r;
        int ifail = 1;
        qv::f01::testing::fail_allocation(site);
        f01ecf_(&n, a.data(), &n, &ifail);
        EXPECT_EQ(ifail, -999) << site;
    }
    std::vector<double> a = r;
    int ifail = 1;
    f01ecf_(&n, a.data(), &n, &ifail);
    EXPECT_EQ(ifail, 0) << "the switch is spent";
}

}  // namespace
