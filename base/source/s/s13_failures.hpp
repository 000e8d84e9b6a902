// Failures of the exponential and cosine integrals (the sine integral cannot
// fail). The cosine integral's record carries X in 1PE12.4
// (qv::special::e12); the exponential integral's records carry no value.
#pragma once
#include "qv/failure.hpp"

namespace qv::s13 {

inline constexpr Failure<> kExpIntZero{1, 1001, "** On entry, X = 0.0 and the function is infinite."};
inline constexpr Failure<> kExpIntOverflow{
    2, 1002, "** The evaluation has been abandoned due to the likelihood of overflow.\n** The argument X < -x_hi."};
using S13aafFailures = Failures<kExpIntZero, kExpIntOverflow>;

inline constexpr Failure<Num> kCosIntDomain{1, 99999,
                                            "** On entry, X = {E13.5}.\n** Constraint: X > 0.\n"
                                            "** The routine has been called with an argument less than or equal to zero\n"
                                            "** for which Ci(x) is not defined."};
using S13acfFailures = Failures<kCosIntDomain>;

}  // namespace qv::s13
