// Small helpers shared by the real kernel tests.
#pragma once
#include "common/qv_test.hpp"
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace f06test {

inline std::uint64_t bits(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    return u;
}
inline std::uint32_t bits(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    return u;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kSafmin = 0x1.0000000000001p-1022;
constexpr double kH = 1.0 / kSafmin;   // the overflow substitute
constexpr double kEps = 0x1p-53;

using qv::testing::golden;

}  // namespace f06test

// Equal bit patterns (so +0 and -0 differ, and a NaN equals itself).
#define EXPECT_BITS(a, b) EXPECT_EQ(f06test::bits(a), f06test::bits(b)) << (a) << " vs " << (b)
