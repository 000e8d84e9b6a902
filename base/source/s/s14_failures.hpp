// Failures of gamma, log-gamma, the signed log-gamma and the incomplete gamma
// ratios. Gamma's and log-gamma's records carry reals in 1PE12.4
// (qv::special::e12), the incomplete gamma's in 1PE13.5 (e13).
#pragma once
#include "qv/failure.hpp"

namespace qv::s14 {

// Gamma: the codes run against the usual order (error 1 carries 99998).
inline constexpr Failure<Num, Num> kGammaOverflow{1, 99998, "** On entry, X = {E13.5}.\n** Constraint: X <= {E13.5}."};
inline constexpr Failure<Num, Num> kGammaUnderflow{2, 99999, "** On entry, X = {E13.5}.\n** Constraint: X >= {E13.5}."};
inline constexpr Failure<Num, Num> kGammaTiny{3, 99997,
                                               "** On entry, X = {E13.5}.\n** Constraint: abs(X) >= {E13.5}."};
inline constexpr Failure<Num> kGammaPole{4, 99996,
                                          "** On entry, X = {E13.5}.\n** Constraint: X must not be a negative integer."};
using S14aafFailures = Failures<kGammaOverflow, kGammaUnderflow, kGammaTiny, kGammaPole>;

inline constexpr Failure<Num> kLogGammaDomain{1, 1011, "** On entry, X = {E12.4}.\n** Constraint: X > 0.0."};
inline constexpr Failure<Num> kLogGammaBig{2, 1021, "** On entry, X = {E12.4}.\n** Constraint: X <= x_big."};
using S14abfFailures = Failures<kLogGammaDomain, kLogGammaBig>;

// The signed log-gamma has no entry: its records are read by its callers only.
inline constexpr Failure<Num> kSignedLogGammaZero{3, 1031, "** On entry, X = {E12.4}.\n** Constraint: X /= 0.0."};
inline constexpr Failure<Num> kSignedLogGammaPole{
    4, 1032, "** On entry, X = {E12.4}.\n** Constraint: X must not be a negative integer."};
using S14abznFailures = Failures<kSignedLogGammaZero, kSignedLogGammaPole>;

inline constexpr Failure<Num> kIncGammaShape{1, 99999, "** On entry, A = {E13.5}.\n** Constraint: A > 0.0."};
inline constexpr Failure<Num> kIncGammaPoint{2, 99998, "** On entry, X = {E13.5}.\n** Constraint: X >= 0.0."};
inline constexpr Failure<int> kIncGammaIterations{3, 99997, "** Algorithm fails to terminate in {I4} iterations."};
using S14bafFailures = Failures<kIncGammaShape, kIncGammaPoint, kIncGammaIterations>;

}  // namespace qv::s14
