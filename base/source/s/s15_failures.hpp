// Failures of the scaled complementary error function; the other error
// functions cannot fail. Records carry reals in E13.5.
#pragma once
#include "qv/failure.hpp"

namespace qv::s15 {

inline constexpr Failure<double, double> kErfcxHigh{
    1, 1011, "** On entry, X = {E13.5} and the constant x_hi = {E13.5}.\n** Constraint: X < x_hi."};
inline constexpr Failure<double, double, double> kErfcxAsymptotic{
    2, 1021,
    "** On entry, abs(X) was in the interval [{E13.5},{E13.5}) where\n"
    "** erfcx(X) is approximately 1/(sqrt(pi)*abs(X)): X = {E13.5}."};
inline constexpr Failure<double, double> kErfcxNegative{
    3, 1031, "** On entry, X = {E13.5} and the constant x_neg = {E13.5}.\n** Constraint: X >= x_neg."};
using S15agfFailures = Failures<kErfcxHigh, kErfcxAsymptotic, kErfcxNegative>;

}  // namespace qv::s15
