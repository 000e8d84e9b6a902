// Quasi-random point loops on every instruction-set path, through g05ymf:
// Sobol-type and Niederreiter-type points in both layouts, bit for bit with
// the baseline path, and the arrays equal.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "qorvex/g05_quasi.h"
#include "qv/isa.hpp"

namespace {

struct Points {
    std::vector<double> q;
    std::vector<int> iref;
};

Points run(int genid, int idim, int n, int rcord) {
    int liref = 32 * idim + 7, iskip = 3, f = 0;
    Points r{std::vector<double>(static_cast<std::size_t>(idim) * n), std::vector<int>(liref)};
    g05ylf_(&genid, &idim, r.iref.data(), &liref, &iskip, &f);
    EXPECT_EQ(f, 0);
    int ld = rcord == 1 ? idim : n;
    g05ymf_(&n, &rcord, r.q.data(), &ld, r.iref.data(), &f);
    EXPECT_EQ(f, 0);
    return r;
}

TEST(G05Isa, QuasiRandomEveryPathMatchesBaseline) {
    for (const int genid : {1, 3})
        for (const int rcord : {1, 2})
            for (const int n : {1, 17, 1000}) {
                SCOPED_TRACE(genid * 1000000 + rcord * 10000 + n);
                ASSERT_TRUE(qv::testing::force_isa(qv::Isa::Baseline));
                const Points base = run(genid, 37, n, rcord);
                for (const qv::Isa isa : qv::kIsaPaths) {
                    if (!qv::testing::force_isa(isa)) continue;
                    SCOPED_TRACE(qv::testing::isa_name(isa));
                    const Points got = run(genid, 37, n, rcord);
                    EXPECT_EQ(std::memcmp(got.q.data(), base.q.data(), got.q.size() * sizeof(double)), 0);
                    EXPECT_EQ(got.iref, base.iref);
                }
            }
    qv::testing::release_isa();
}

}  // namespace
