// The Mersenne Twister's loops (regeneration, tempering and conversion, the
// skip-ahead's exclusive-or) on every instruction-set path, through the user
// routines: uniforms after seeding and after a skip-ahead, bit for bit with the
// baseline path, and the state arrays equal.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "qorvex/g05.h"
#include "qv/isa.hpp"

namespace {

struct Draws {
    std::vector<double> x;
    std::vector<int> state;
};

// Seeds the Mersenne Twister, draws n uniforms, skips `skip` values, draws n more.
Draws draw(int n, int skip) {
    const int genid = 3, subid = 1, lseed = 1, seed[1] = {1762543};
    int lstate = 1260, ifail = 0;
    Draws r{std::vector<double>(2 * static_cast<std::size_t>(n)), std::vector<int>(1260)};
    g05kff_(&genid, &subid, seed, &lseed, r.state.data(), &lstate, &ifail);
    EXPECT_EQ(ifail, 0);
    g05saf_(&n, r.state.data(), r.x.data(), &ifail);
    EXPECT_EQ(ifail, 0);
    g05kjf_(&skip, r.state.data(), &ifail);
    EXPECT_EQ(ifail, 0);
    g05saf_(&n, r.state.data(), r.x.data() + n, &ifail);
    EXPECT_EQ(ifail, 0);
    return r;
}

TEST(G05Isa, MersenneTwisterEveryPathMatchesBaseline) {
    for (const int n : {1, 623, 624, 625, 5000}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(qv::testing::force_isa(qv::Isa::Baseline));
        const Draws base = draw(n, 100003);
        for (const qv::Isa isa : qv::kIsaPaths) {
            if (!qv::testing::force_isa(isa)) continue;   // this processor lacks the path
            SCOPED_TRACE(qv::testing::isa_name(isa));
            const Draws got = draw(n, 100003);
            EXPECT_EQ(std::memcmp(got.x.data(), base.x.data(), got.x.size() * sizeof(double)), 0);
            EXPECT_EQ(got.state, base.state);
        }
    }
    qv::testing::release_isa();
}

}  // namespace
