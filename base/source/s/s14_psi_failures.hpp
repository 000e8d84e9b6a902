// Failures of psi and the polygamma functions (real and complex argument),
// the complex log-gamma and the scaled log-gamma. Records carry reals in
// 1PE13.5 (qv::special::e13), the scaled log-gamma's in 1PE12.4 (e12).
#pragma once
#include "qv/failure.hpp"

namespace qv::s14 {

inline constexpr Failure<Num> kPsiDomain{1, 99999, "** On entry, X = {E13.5}.\n** Constraint: X > 0.0."};
inline constexpr Failure<Num> kPsiUnderflow{
    2, 99998, "** Computation halted due to likelihood of underflow. X may be\n** too large. X = {E13.5}."};
inline constexpr Failure<Num> kPsiOverflow{
    3, 99997, "** Computation halted due to likelihood of overflow. X may be\n** too small. X = {E13.5}."};
using S14acfFailures = Failures<kPsiDomain, kPsiUnderflow, kPsiOverflow>;

inline constexpr Failure<int> kDerivOrder{2, 99998, "** On entry, N = {I16}.\n** Constraint: N >= 0."};
inline constexpr Failure<int> kDerivCount{3, 99997, "** On entry, M = {I16}.\n** Constraint: M >= 1."};
inline constexpr Failure<Unshown<Num>, Unshown<int>, Unshown<int>> kDerivUnderflow{
    4, 99996, "** Computation abandoned due to the likelihood of underflow."};
inline constexpr Failure<Unshown<Num>, Unshown<int>, Unshown<int>> kDerivOverflow{
    5, 99995, "** Computation abandoned due to the likelihood of overflow."};
using S14adfFailures = Failures<kPsiDomain, kDerivOrder, kDerivCount, kDerivUnderflow, kDerivOverflow>;

// The three messages of the polygamma's error 1 differ by their codes.
inline constexpr Failure<int> kPolyOrderNeg{1, 99999, "** On entry, K = {I16}.\n** Constraint: K >= 0."};
inline constexpr Failure<int> kPolyOrderBig{1, 99998, "** On entry, K = {I16}.\n** Constraint: K <= 6."};
inline constexpr Failure<Num, long long> kPolyPole{
    1, 99997, "** On entry, X is 'too close' to a non-positive integer:\n** X = {E13.5} and nint(X) = {I16}."};
inline constexpr Failure<> kPolyUnderflow{2, 99996, "** Evaluation abandoned due to likelihood of underflow."};
inline constexpr Failure<> kPolyOverflow{3, 99995, "** Evaluation abandoned due to likelihood of overflow."};
using S14aefFailures = Failures<kPolyOrderNeg, kPolyOrderBig, kPolyPole, kPolyUnderflow, kPolyOverflow>;

// Complex argument: the pole test of log-gamma and polygamma.
inline constexpr Failure<Num, long long> kComplexPole{
    1, 99999,
    "** On entry, real(Z) is 'too close' to a non-positive integer when\n"
    "** aimag(Z) = 0.0: real(Z) = {E13.5}, nint(real(Z)) = {I16}."};
using S14agfFailures = Failures<kComplexPole>;

inline constexpr Failure<Num> kScaledLogGammaDomain{1, 1011, "** On entry, X = {E12.4}.\n** Constraint: X > 0.0."};
using S14ahfFailures = Failures<kScaledLogGammaDomain>;

inline constexpr Failure<int> kCPolyOrderBig{1, 99998, "** On entry, K = {I16}.\n** Constraint: K <= 4."};
inline constexpr Failure<Num, long long> kCPolyPole{
    1, 99997,
    "** On entry, real(Z) is 'too close' to a non-positive integer when\n"
    "** aimag(Z) = 0.0: real(Z) = {E13.5}, nint(real(Z)) = {I16}."};
inline constexpr Failure<> kCPolyOverflow{2, 99996, "** Evaluation abandoned due to likelihood of overflow."};
using S14affFailures = Failures<kPolyOrderNeg, kCPolyOrderBig, kCPolyPole, kCPolyOverflow>;

// nint of a value the pole tests found integral, held within the record's
// integer range.
inline long long nint_of(double a) {
    if (a <= -9.2e18) return -9200000000000000000LL;
    if (a >= 9.2e18) return 9200000000000000000LL;
    return static_cast<long long>(a < 0 ? a - 0.5 : a + 0.5);
}

}  // namespace qv::s14
