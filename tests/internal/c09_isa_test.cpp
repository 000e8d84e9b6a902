// The continuous wavelet transform's vector paths through the user routine:
// every instruction-set path gives the baseline's bits, for each wavelet and
// for lengths around the register widths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "qorvex/c09.h"
#include "qv/isa.hpp"

namespace {

std::vector<double> transform(const std::string& name, int wparam, int n) {
    std::vector<double> x(static_cast<std::size_t>(n));
    for (int t = 0; t < n; ++t) x[static_cast<std::size_t>(t)] = ((37 * t) % 61) / 7.0 - 4.0;
    std::vector<int> scales = {1, 2, 3, 5, 8, 13};
    std::vector<double> c(scales.size() * x.size());
    int ns = static_cast<int>(scales.size()), ifail = -1;
    c09baf_(name.data(), &wparam, &n, x.data(), &ns, scales.data(), c.data(), &ifail, static_cast<int>(name.size()));
    EXPECT_EQ(ifail, 0) << name;
    return c;
}

TEST(C09Isa, ContinuousTransformEveryPathMatchesBaseline) {
    struct Case { const char* name; int wparam; };
    for (const Case& k : {Case{"MORLET", 5}, Case{"DGAUSS", 2}, Case{"MEXHAT", 0}}) {
        for (const int n : {2, 3, 4, 7, 8, 9, 17, 64, 101}) {
            SCOPED_TRACE(std::string(k.name) + " n=" + std::to_string(n));
            ASSERT_TRUE(qv::testing::force_isa(qv::Isa::Baseline));
            const std::vector<double> base = transform(k.name, k.wparam, n);
            for (const qv::Isa isa : qv::kIsaPaths) {
                if (!qv::testing::force_isa(isa)) continue;   // this processor lacks the path
                const std::vector<double> got = transform(k.name, k.wparam, n);
                EXPECT_EQ(std::memcmp(got.data(), base.data(), got.size() * sizeof(double)), 0)
                    << qv::testing::isa_name(isa);
            }
        }
    }
    qv::testing::release_isa();
}

}  // namespace
