// The Fourier passes on every instruction-set path give the same bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "qorvex/c06.h"
#include "qv/isa.hpp"

namespace {

std::vector<double> data(int n, double seed) {
    std::vector<double> v(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) v[j] = std::sin(seed * j + 0.3) + 0.25 * std::cos(3.1 * j * j);
    return v;
}

struct Out {
    std::vector<double> r, h, cx, cy;
};

Out run(int n) {
    Out o{data(n, 0.7), data(n, 1.1), data(n, 1.9), data(n, 2.3)};
    std::vector<double> w(static_cast<std::size_t>(n));
    char eb[200];
    int ie;
    c06fafn_(o.r.data(), &n, w.data(), eb, &ie, 200);
    c06fbfn_(o.h.data(), &n, w.data(), eb, &ie, 200);
    c06fcfn_(o.cx.data(), o.cy.data(), &n, w.data(), eb, &ie, 200);
    return o;
}

bool same(const std::vector<double>& a, const std::vector<double>& b) {
    return std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST(C06Isa, EveryPathGivesTheSameBits) {
    for (int n : {2, 7, 14, 16, 30, 48, 64, 96, 210, 1000, 1024, 4096, 10935, 30030, 46189, 65536, 1 << 18}) {
        ASSERT_TRUE(qv::testing::force_isa(qv::Isa::Baseline));
        const Out base = run(n);
        for (const qv::Isa isa : qv::kIsaPaths) {
            if (!qv::testing::force_isa(isa)) continue;   // this processor lacks the path
            const Out got = run(n);
            EXPECT_TRUE(same(base.r, got.r)) << n << " " << qv::testing::isa_name(isa);
            EXPECT_TRUE(same(base.h, got.h)) << n << " " << qv::testing::isa_name(isa);
            EXPECT_TRUE(same(base.cx, got.cx) && same(base.cy, got.cy)) << n << " " << qv::testing::isa_name(isa);
        }
    }
    qv::testing::release_isa();
}

}  // namespace
