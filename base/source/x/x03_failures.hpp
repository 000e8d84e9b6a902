// Failures of the inner products x03aaf and x03abf, which share their checks.
#pragma once
#include "qv/failure.hpp"

namespace qv::inner {

inline constexpr Failure<int> kStepA{1, 99999, "** On entry, ISTEPA = {I16}.\n** Constraint: ISTEPA > 0."};
inline constexpr Failure<int> kStepB{1, 99998, "** On entry, ISTEPB = {I16}.\n** Constraint: ISTEPB > 0."};
inline constexpr Failure<int, int, int> kSizeA{2, 99997,
                                               "** On entry, ISIZEA = {I10}, N = {I10} and ISTEPA = {I10}.\n"
                                               "** Constraint: ISIZEA >= (N-1)*ISTEPA+1."};
inline constexpr Failure<int, int, int> kSizeB{2, 99996,
                                               "** On entry, ISIZEB = {I10}, N = {I10} and ISTEPB = {I10}.\n"
                                               "** Constraint: ISIZEB >= (N-1)*ISTEPB+1."};

using InnerFailures = Failures<kStepA, kStepB, kSizeA, kSizeB>;

}  // namespace qv::inner
