// The one ISA switch moves every kernel family at once: user routines of the
// real and complex vector kernels, the matrix-vector and the matrix-matrix
// products, run end to end on each forced path, give the baseline's bits.
#include <gtest/gtest.h>

#include <complex>
#include <cstring>
#include <random>
#include <vector>

#include "qorvex/f06_complex.h"
#include "qorvex/f06_level2.h"
#include "qorvex/f06_level3.h"
#include "qorvex/f06_real.h"
#include "qv/isa.hpp"

namespace {

using Z = std::complex<double>;

// The outputs of one run of every family, byte for byte.
std::vector<unsigned char> run_all() {
    std::mt19937_64 rng(17);
    std::uniform_real_distribution<double> u(-1, 1);
    const int n = 203, m = 97, k = 61, one = 1;
    std::vector<double> x(n), y(n), a(static_cast<std::size_t>(m) * n), b(static_cast<std::size_t>(n) * k),
        c(static_cast<std::size_t>(m) * k), v(m);
    std::vector<Z> zx(n), zy(n), za(static_cast<std::size_t>(m) * n), zb(static_cast<std::size_t>(n) * k),
        zc(static_cast<std::size_t>(m) * k), zv(m);
    for (auto* d : {&x, &y, &a, &b, &c, &v})
        for (double& e : *d) e = u(rng);
    for (auto* d : {&zx, &zy, &za, &zb, &zc, &zv})
        for (Z& e : *d) e = Z(u(rng), u(rng));
    const double alpha = 0.75, beta = -0.5;
    const Z zalpha(0.75, -0.25), zbeta(-0.5, 0.5);

    f06ecf_(&n, &alpha, x.data(), &one, y.data(), &one);                                   // real axpy
    f06gcf_(&n, &zalpha, zx.data(), &one, zy.data(), &one);                                // complex axpy
    f06paf_("T", &m, &n, &alpha, a.data(), &m, v.data(), &one, &beta, x.data(), &one, 1);  // gemv
    f06saf_("N", &m, &n, &zalpha, za.data(), &m, zx.data(), &one, &zbeta, zv.data(), &one, 1);
    f06yaf_("N", "N", &m, &k, &n, &alpha, a.data(), &m, b.data(), &n, &beta, c.data(), &m, 1, 1);  // gemm
    f06zaf_("N", "C", &m, &k, &n, &zalpha, za.data(), &m, zb.data(), &k, &zbeta, zc.data(), &m, 1, 1);

    std::vector<unsigned char> out;
    auto keep = [&out](const void* p, std::size_t bytes) {
        const auto* q = static_cast<const unsigned char*>(p);
        out.insert(out.end(), q, q + bytes);
    };
    keep(y.data(), y.size() * sizeof(double));
    keep(zy.data(), zy.size() * sizeof(Z));
    keep(x.data(), x.size() * sizeof(double));
    keep(zv.data(), zv.size() * sizeof(Z));
    keep(c.data(), c.size() * sizeof(double));
    keep(zc.data(), zc.size() * sizeof(Z));
    return out;
}

TEST(IsaSwitch, EveryFamilyFollowsTheOneSwitch) {
    ASSERT_TRUE(qv::testing::force_isa(qv::Isa::Baseline));
    EXPECT_EQ(qv::current_isa(), qv::Isa::Baseline);
    const auto base = run_all();
    for (qv::Isa isa : qv::kIsaPaths) {
        if (!qv::testing::force_isa(isa)) {
            EXPECT_GT(static_cast<int>(isa), static_cast<int>(qv::best_isa()));
            continue;
        }
        SCOPED_TRACE(qv::testing::isa_name(isa));
        EXPECT_EQ(qv::current_isa(), isa);
        EXPECT_TRUE(run_all() == base);
    }
    qv::testing::release_isa();
    EXPECT_EQ(qv::current_isa(), qv::best_isa());
}

}  // namespace
