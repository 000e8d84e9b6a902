// Failures of the 1-norm estimators f04ycf and f04zcf.
#pragma once
#include "qv/failure.hpp"

namespace qv::estimate {

inline constexpr Failure<int> kOrder{1, 99999, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
using EstimatorFailures = Failures<kOrder>;

}  // namespace qv::estimate
