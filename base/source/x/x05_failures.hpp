// Failures of the date-time difference x05adf.
#pragma once
#include "qv/failure.hpp"

namespace qv::calendar {

inline constexpr Failure<> kStartInvalid{1, 1001, "** On entry, ITIMES is illegal."};
inline constexpr Failure<> kEndInvalid{2, 1002, "** On entry, ITIMEF is illegal."};
inline constexpr Failure<> kEndFirst{3, 1003, "** On entry, ITIMEF is before ITIMES."};
using X05adfFailures = Failures<kStartInvalid, kEndInvalid, kEndFirst>;

}  // namespace qv::calendar
