// Failures of the incomplete beta ratio. It has no entry: its callers read
// the error number and report in their own words, so the texts are empty.
#pragma once
#include "qv/failure.hpp"

namespace qv::s14 {

inline constexpr Failure<> kIncBetaBothZeroAtZero{4, 99995, ""};   // X = 0 and A = 0
inline constexpr Failure<> kIncBetaBothZeroAtOne{5, 99994, ""};    // 1 - X = 0 and B = 0
using S14cczFailures = Failures<kIncBetaBothZeroAtZero, kIncBetaBothZeroAtOne>;

}  // namespace qv::s14
