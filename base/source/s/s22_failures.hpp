// Failures of the associated Legendre functions. All have error number 1 and
// differ by their codes; abs(X) is carried in 1PE13.5 (qv::special::e13).
#pragma once
#include "qv/failure.hpp"

namespace qv::s22 {

inline constexpr Failure<int> kModeLow{1, 99999, "** On entry, MODE = {I16}.\n** Constraint: MODE >= 1."};
inline constexpr Failure<int> kModeHigh{1, 99998, "** On entry, MODE = {I16}.\n** Constraint: MODE <= 2."};
inline constexpr Failure<Num> kAbsX{1, 99997, "** On entry, abs(X) = {E13.5}.\n** Constraint: abs(X) <= 1.0."};
inline constexpr Failure<int> kNlNegOrder0{
    1, 99996, "** On entry, NL = {I16}.\n** Constraint: when abs(M) = 0, NL >= 0."};
inline constexpr Failure<int> kNlBigOrder0{
    1, 99995, "** On entry, NL = {I16}.\n** Constraint: when abs(M) = 0, NL <= 100."};
inline constexpr Failure<int> kNlNeg{1, 99994, "** On entry, NL = {I16}.\n** Constraint: when abs(M) /= 0, NL >= 0."};
inline constexpr Failure<long long> kOrderBig{1, 99993, "** On entry, abs(M) = {I16}.\n** Constraint: abs(M) <= 27."};
inline constexpr Failure<int, long long> kDegreeSum{
    1, 99992, "** On entry, NL = {I16} and abs(M) = {I16}.\n** Constraint: NL+abs(M) <= 55."};
using S22aafFailures = Failures<kModeLow, kModeHigh, kAbsX, kNlNegOrder0, kNlBigOrder0, kNlNeg, kOrderBig, kDegreeSum>;

}  // namespace qv::s22
