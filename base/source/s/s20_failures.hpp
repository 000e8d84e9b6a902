// Failures of the vectorised Fresnel integrals; the scalar ones cannot fail.
#pragma once
#include "qv/failure.hpp"

namespace qv::s20 {

inline constexpr Failure<int> kFresnelCount{1, 99999, "** On entry, N = {I16}.\n** Constraint: N >= 0."};
using S20aqfFailures = Failures<kFresnelCount>;

}  // namespace qv::s20
