// Every instruction-set path of the double product gives the same bits as
// the plain element-by-element order.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "f/f06_l3_gemm.hpp"
#include "qv/isa.hpp"

namespace {

using qv::Isa;

class F06L3GemmIsa : public ::testing::TestWithParam<Isa> {
protected:
    void SetUp() override {
        if (!qv::testing::force_isa(GetParam())) GTEST_SKIP() << "processor lacks this path";
    }
    void TearDown() override { qv::testing::release_isa(); }
};

TEST_P(F06L3GemmIsa, MatchesPlainOrder) {
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> u(-1, 1);
    struct S {
        bool ta, tb;
        int m, n, k;
    } shapes[] = {
        {false, false, 17, 13, 500}, {true, false, 193, 40, 217}, {false, true, 64, 2030, 37},
        {true, true, 250, 27, 433},  {false, false, 385, 300, 181}, {true, false, 390, 25, 361},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(std::to_string(s.m) + "x" + std::to_string(s.n) + "x" + std::to_string(s.k));
        const int lda = (s.ta ? s.k : s.m) + 1, ldb = (s.tb ? s.n : s.k) + 2, ldc = s.m + 1;
        std::vector<double> a(static_cast<std::size_t>(lda) * (s.ta ? s.m : s.k)),
            b(static_cast<std::size_t>(ldb) * (s.tb ? s.k : s.n)), c(static_cast<std::size_t>(ldc) * s.n);
        for (auto* v : {&a, &b, &c})
            for (double& x : *v) x = u(rng);
        std::vector<double> plain = c;
        qv::l3::GemmArgs<double> g{s.ta, s.tb, s.m, s.n, s.k, qv::l3::gemm_kb(s.ta, s.tb), 0.75,
                                   a.data(), lda, b.data(), ldb, c.data(), ldc};
        qv::l3::gemm_product(g);
        g.c = plain.data();
        qv::l3::gemm_blocked_plain(g);
        EXPECT_EQ(0, std::memcmp(c.data(), plain.data(), sizeof(double) * plain.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, F06L3GemmIsa, ::testing::ValuesIn(qv::kIsaPaths),
                         [](const auto& info) { return std::string(qv::testing::isa_name(info.param)); });

}  // namespace
