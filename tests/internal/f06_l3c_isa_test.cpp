// Every instruction-set path of the complex product gives the bits of the
// plain element-by-element order, for both forms (op(A) = A, where zeros of
// op(B) skip their steps, and op(A) transposed), conjugations included.
#include <gtest/gtest.h>

#include <complex>
#include <cstring>
#include <random>
#include <vector>

#include "f/f06_l3_gemm.hpp"
#include "qv/isa.hpp"

namespace {

using qv::Isa;
using Z = std::complex<double>;

TEST(F06L3cGemmIsa, EveryPathMatchesPlainOrder) {
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> u(-1, 1);
    struct S { bool ta, tb, ca, cb; int m, n, k; } shapes[] = {
        {false, false, false, false, 17, 13, 300}, {true, false, true, false, 241, 20, 193},
        {false, true, false, true, 64, 1930, 37},  {true, true, false, true, 250, 27, 433},
        {false, true, false, false, 33, 40, 200},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.m * 1000000 + s.n * 1000 + s.k);
        const int lda = (s.ta ? s.k : s.m) + 1, ldb = (s.tb ? s.n : s.k) + 2, ldc = s.m + 1;
        std::vector<Z> a(static_cast<std::size_t>(lda) * (s.ta ? s.m : s.k)),
            b(static_cast<std::size_t>(ldb) * (s.tb ? s.k : s.n)), c0(static_cast<std::size_t>(ldc) * s.n);
        for (auto* v : {&a, &b, &c0})
            for (Z& x : *v) x = Z(u(rng), u(rng));
        for (std::size_t i = 0; i < b.size(); i += 7) b[i] = Z(0, 0);   // skipped steps on the 'N' form
        qv::l3::GemmArgs<Z> g{s.ta, s.tb, s.m, s.n, s.k, 0, Z(0.75, -0.25), a.data(), lda, b.data(), ldb,
                              nullptr, ldc, Z(-0.5, 0.5), s.ca, s.cb};
        std::vector<Z> plain = c0;
        g.c = plain.data();
        qv::l3::cgemm_plain(g);
        for (Isa isa : qv::kIsaPaths) {
            if (!qv::testing::force_isa(isa)) continue;   // this processor lacks the path
            std::vector<Z> got = c0;
            g.c = got.data();
            qv::l3::cgemm_product(g);
            EXPECT_EQ(0, std::memcmp(got.data(), plain.data(), sizeof(Z) * plain.size())) << "path " << static_cast<int>(isa);
        }
    }
    qv::testing::release_isa();
}

}  // namespace
