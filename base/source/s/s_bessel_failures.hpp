// Failures of the Bessel-type functions of real argument: J0, J1, Y0, Y1,
// the Airy functions, the zeros of J and Y, K0, K1, I0, I1, the Kelvin
// functions and their vectorised forms. The scalar records carry reals in
// 1PE12.4 (qv::special::e12) and the zeros' records in 1PE13.5
// (qv::special::e13); the messages show both in E13.5.
#pragma once
#include "qv/failure.hpp"

namespace qv::bessel {

// X above a limit: J0, J1, I0, I1, ber and bei bound abs(X).
inline constexpr Failure<Num, Num> kAbsAbove{1, 99999, "** On entry, X = {E13.5}.\n** Constraint: abs(X) <= {E13.5}."};
// Y0, Y1 and the Airy functions bound X from above.
inline constexpr Failure<Num, Num> kAbove{1, 99999, "** On entry, X = {E13.5}.\n** Constraint: X <= {E13.5}."};
// The Airy functions bound X from below.
inline constexpr Failure<Num, Num> kBelow{2, 99998, "** On entry, X = {E13.5}.\n** Constraint: X >= {E13.5}."};

inline constexpr Failure<Num> kY0NotPositive{2, 99998, "** On entry, X = {E13.5}.\n** Constraint: X > 0."};
inline constexpr Failure<Num> kY1NotPositive{2, 99997, "** On entry, X = {E13.5}.\n** Constraint: X > 0."};
inline constexpr Failure<Num, Num> kY1Tiny{
    3, 99998, "** X is too close to zero and there is danger of overflow, X = {E13.5}.\n** Constraint: X > {E13.5}."};

using JFailures = Failures<kAbsAbove>;
using Y0Failures = Failures<kAbove, kY0NotPositive>;
using Y1Failures = Failures<kAbove, kY1NotPositive, kY1Tiny>;
using AiryFailures = Failures<kAbove, kBelow>;

// K0 and K1, plain and scaled.
inline constexpr Failure<Num> kKNotPositive{1, 99999, "** On entry, X = {E13.5}.\n** Constraint: X > 0."};
inline constexpr Failure<Num, Num> kKTiny{2, 99998, "** On entry, X = {E13.5}.\n** Constraint: X > {E13.5}."};
using K0Failures = Failures<kKNotPositive>;
using K1Failures = Failures<kKNotPositive, kKTiny>;
// I0 and I1 (the scaled forms cannot fail).
using IFailures = Failures<kAbsAbove>;

// Kelvin functions: ber and bei bound abs(X); ker and kei bound X from
// above (code 99998) and below.
inline constexpr Failure<Num, Num> kKelvinAbove{1, 99998, "** On entry, X = {E13.5}.\n** Constraint: X <= {E13.5}."};
inline constexpr Failure<Num> kKerNotPositive{2, 99999, "** On entry, X = {E13.5}.\n** Constraint: X > 0.0."};
inline constexpr Failure<Num> kKeiNegative{2, 99999, "** On entry, X = {E13.5}.\n** Constraint: X >= 0."};
using BerFailures = Failures<kAbsAbove>;
using KerFailures = Failures<kKelvinAbove, kKerNotPositive>;
using KeiFailures = Failures<kKelvinAbove, kKeiNegative>;

// Zeros of J, Y, J' and Y': every argument error is error number 1.
inline constexpr Failure<Num> kZeroANegative{1, 99998, "** On entry, A = {E13.5}.\n** Constraint: A >= 0.0."};
inline constexpr Failure<Num> kZeroABig{1, 99997, "** On entry, A = {E13.5}.\n** Constraint: A <= 100000.0."};
inline constexpr Failure<int> kZeroN{1, 99999, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<int> kZeroModeLow{1, 99996, "** On entry, MODE = {I16}.\n** Constraint: MODE >= 1."};
inline constexpr Failure<int> kZeroModeHigh{1, 99995, "** On entry, MODE = {I16}.\n** Constraint: MODE <= 4."};
inline constexpr Failure<Num> kZeroRel{1, 99994, "** On entry, REL = {E13.5}.\n** Constraint: REL > 0.0."};
using ZeroFailures = Failures<kZeroANegative, kZeroABig, kZeroN, kZeroModeLow, kZeroModeHigh, kZeroRel>;

// Vectorised forms: one summary failure for any invalid element, and a
// negative N (error number 2; 1 for the scaled I0 and I1, which have no
// IVALID).
inline constexpr Failure<> kSomeInvalid{
    1, 99999, "** On entry, at least one value of X was invalid.\n** Check IVALID for more information."};
inline constexpr Failure<int> kNNegative{2, 99999, "** On entry, N = {I16}.\n** Constraint: N >= 0."};
inline constexpr Failure<int> kNNegativeScaled{1, 99999, "** On entry, N = {I16}.\n** Constraint: N >= 0."};
using VectorFailures = Failures<kSomeInvalid, kNNegative>;
using ScaledVectorFailures = Failures<kNNegativeScaled>;

}  // namespace qv::bessel
