// Every instruction-set path of the double product gives the same bits as
// the baseline path and as the plain element-by-element order.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "../base/source/f/f06_l3_gemm.hpp"

namespace {

using qv::l3::Isa;

std::vector<double> run(Isa isa, const qv::l3::GemmArgs<double>& g0, const std::vector<double>& c0) {
    std::vector<double> c = c0;
    qv::l3::GemmArgs<double> g = g0;
    g.c = c.data();
    if (isa == Isa::Baseline && !qv::l3::force_gemm_isa(Isa::Baseline)) ADD_FAILURE();
    if (!qv::l3::force_gemm_isa(isa)) return {};
    qv::l3::gemm_product(g);
    return c;
}

TEST(F06L3GemmIsa, EveryPathMatchesPlainOrder) {
    const Isa best = qv::l3::gemm_isa();
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> u(-1, 1);
    struct S { bool ta, tb; int m, n, k; } shapes[] = {
        {false, false, 17, 13, 500}, {true, false, 193, 40, 217}, {false, true, 64, 2030, 37},
        {true, true, 250, 27, 433},  {false, false, 385, 300, 216},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.m * 1000000 + s.n * 1000 + s.k);
        const int lda = (s.ta ? s.k : s.m) + 1, ldb = (s.tb ? s.n : s.k) + 2, ldc = s.m + 1;
        std::vector<double> a(static_cast<std::size_t>(lda) * (s.ta ? s.m : s.k)),
            b(static_cast<std::size_t>(ldb) * (s.tb ? s.k : s.n)), c0(static_cast<std::size_t>(ldc) * s.n);
        for (auto* v : {&a, &b, &c0})
            for (double& x : *v) x = u(rng);
        const qv::l3::GemmArgs<double> g{s.ta, s.tb, s.m, s.n, s.k, qv::l3::gemm_kb(s.ta, s.tb), 0.75,
                                         a.data(), lda, b.data(), ldb, nullptr, ldc};
        std::vector<double> plain = c0;
        qv::l3::GemmArgs<double> gp = g;
        gp.c = plain.data();
        qv::l3::gemm_blocked_plain(gp);
        for (Isa isa : {Isa::Baseline, Isa::Avx2, Isa::Avx512}) {
            const auto got = run(isa, g, c0);
            if (got.empty()) continue;   // this processor lacks the path
            EXPECT_EQ(0, std::memcmp(got.data(), plain.data(), sizeof(double) * plain.size()))
                << "path " << static_cast<int>(isa);
        }
    }
    qv::l3::force_gemm_isa(best);
}

}  // namespace
