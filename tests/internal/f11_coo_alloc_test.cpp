// The scatter products when every workspace request is refused: after the
// halvings they run the serial kernel, with IFAIL = 0 and its exact bits.
#include <gtest/gtest.h>
#include <omp.h>

#include <complex>
#include <cstring>
#include <random>
#include <vector>

#include "qorvex/f11_coo.h"

namespace qv::f11::testing {
void refuse_workspace(bool on);
}

namespace {

using C = std::complex<double>;

TEST(F11CooAlloc, RefusedWorkspaceFallsBackToTheSerialKernel) {
    const int saved = omp_get_max_threads();
    omp_set_num_threads(4);
    const int n = 2000;
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<int> irow, icol;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= i; j += 1 + static_cast<int>(g() % 97)) irow.push_back(i), icol.push_back(j);
    const int nnz = static_cast<int>(irow.size());
    std::vector<double> a(irow.size()), x(n), y(n), k(n);
    std::vector<C> ac(irow.size()), xc(n), yc(n), kc(n);
    for (auto& v : a) v = u(g);
    for (auto& v : x) v = u(g);
    for (auto& v : ac) v = C(u(g), u(g));
    for (auto& v : xc) v = C(u(g), u(g));
    qv::f11::testing::refuse_workspace(true);
    int ifail = -1;
    f11xaf_("T", &n, &nnz, a.data(), irow.data(), icol.data(), "C", x.data(), y.data(), &ifail, 1, 1);
    EXPECT_EQ(ifail, 0);
    f11xayn_(&n, &nnz, a.data(), irow.data(), icol.data(), x.data(), k.data());
    EXPECT_EQ(0, std::memcmp(y.data(), k.data(), sizeof(double) * n));
    f11xnf_("T", &n, &nnz, ac.data(), irow.data(), icol.data(), "C", xc.data(), yc.data(), &ifail, 1, 1);
    f11xnyn_(&n, &nnz, ac.data(), irow.data(), icol.data(), xc.data(), kc.data());
    EXPECT_EQ(0, std::memcmp(yc.data(), kc.data(), sizeof(C) * n));
    f11xef_(&n, &nnz, a.data(), irow.data(), icol.data(), "C", x.data(), y.data(), &ifail, 1);
    f11xezn_(&n, &nnz, a.data(), irow.data(), icol.data(), x.data(), k.data());
    EXPECT_EQ(0, std::memcmp(y.data(), k.data(), sizeof(double) * n));
    f11xsf_(&n, &nnz, ac.data(), irow.data(), icol.data(), "C", xc.data(), yc.data(), &ifail, 1);
    f11xszn_(&n, &nnz, ac.data(), irow.data(), icol.data(), xc.data(), kc.data());
    EXPECT_EQ(0, std::memcmp(yc.data(), kc.data(), sizeof(C) * n));
    EXPECT_EQ(ifail, 0);
    qv::f11::testing::refuse_workspace(false);
    // With the workspace the product runs in parallel: the sums are split.
    f11xef_(&n, &nnz, a.data(), irow.data(), icol.data(), "C", x.data(), y.data(), &ifail, 1);
    EXPECT_NE(0, std::memcmp(y.data(), k.data(), sizeof(double) * n));
    omp_set_num_threads(saved);
}

}  // namespace
