// Failures of the elliptic integrals and functions: Carlson's symmetric
// integrals (s21ba to s21bd), the Legendre forms (s21be to s21bj, codes 1000
// plus the error number), the Jacobian elliptic and theta functions (s21ca to
// s21cc) and the complex general integral of the second kind (s21da). Records
// carry reals in 1PE13.5 (qv::special::e13), except the real Jacobian
// functions', which carry plain E13.5 (five significant digits).
#pragma once
#include "qv/failure.hpp"

namespace qv::s21 {

// ---- R_C, R_F, R_D, R_J
inline constexpr Failure<Num> kRcX{1, 99999, "** On entry, X = {E13.5}.\n** Constraint: X >= 0."};
inline constexpr Failure<> kRcY{2, 99998, "** On entry, Y = 0.\n** Constraint: Y /= 0."};
using S21bafFailures = Failures<kRcX, kRcY>;

inline constexpr Failure<Num, Num, Num> kRfNeg{
    1, 99999, "** On entry, X = {E13.5}, Y = {E13.5} and Z = {E13.5}.\n** Constraint: X >= 0 and Y >= 0 and Z >= 0."};
inline constexpr Failure<Num, Num, Num> kRfZeros{
    2, 99998, "** On entry, X = {E13.5}, Y = {E13.5} and Z = {E13.5}.\n** Constraint: at most one of X, Y and Z is 0."};
using S21bbfFailures = Failures<kRfNeg, kRfZeros>;

inline constexpr Failure<Num, Num> kRdNeg{
    1, 99999, "** On entry, X = {E13.5} and Y = {E13.5}.\n** Constraint: X >= 0 and Y >= 0."};
inline constexpr Failure<> kRdBothZero{
    1, 99909, "** On entry, X and Y are both 0.\n** Constraint: at most one of X and Y is 0."};
inline constexpr Failure<Num> kRdZ{2, 99998, "** On entry, Z = {E13.5}.\n** Constraint: Z > 0."};
inline constexpr Failure<Num, Num, Num, Num> kRdSmall{
    3, 99997,
    "** On entry, L = {E13.5}, X = {E13.5} and Y = {E13.5},\n** Z = {E13.5}.\n"
    "** Constraint: Z >= L and (X >= L or Y >= L)."};
inline constexpr Failure<Num, Num, Num, Num> kRdLarge{
    4, 99996,
    "** On entry, U = {E13.5}, X = {E13.5}, Y = {E13.5}\n** and Z = {E13.5}.\n"
    "** Constraint: X < U and Y < U and Z < U."};
using S21bcfFailures = Failures<kRdNeg, kRdBothZero, kRdZ, kRdSmall, kRdLarge>;

inline constexpr Failure<Num, Num, Num> kRjNeg{
    1, 99999, "** On entry, X = {E13.5}, Y = {E13.5} and Z = {E13.5}.\n** Constraint: X >= 0 and Y >= 0 and Z >= 0."};
inline constexpr Failure<Num, Num, Num> kRjPair{
    1, 99998, "** On entry, X = {E13.5}, Y = {E13.5} and Z = {E13.5}.\n** Constraint: at most one of X, Y and Z is 0."};
inline constexpr Failure<> kRjR{2, 99997, "** On entry, R = 0.\n** Constraint: R /= 0."};
inline constexpr Failure<Num, Num, Num, Num, Num> kRjSmall{
    3, 99996,
    "** On entry, L = {E13.5}, R = {E13.5}, X = {E13.5},\n** Y = {E13.5} and Z = {E13.5}.\n"
    "** Constraint: abs(R) >= L and at most one of X, Y and Z is less than L."};
inline constexpr Failure<Num, Num, Num, Num, Num> kRjLarge{
    4, 99995,
    "** On entry, U = {E13.5}, R = {E13.5}, X = {E13.5},\n** Y = {E13.5} and Z = {E13.5}.\n"
    "** Constraint: abs(R) <= U and X <= U and Y <= U and Z <= U."};
using S21bdfFailures = Failures<kRjNeg, kRjPair, kRjR, kRjSmall, kRjLarge>;

// ---- Legendre forms
inline constexpr Failure<Num> kPhiSoft{
    1, 1001, "** On entry, PHI = {E13.5}.\n** Constraint: 0 <= PHI <= pi/2.\n** On soft failure, the routine returns zero."};
inline constexpr Failure<Num> kPhi{1, 1001, "** On entry, PHI = {E13.5}.\n** Constraint: 0 <= PHI <= pi/2."};
inline constexpr Failure<Num> kPhiParen{1, 1001, "** On entry, PHI = {E13.5}.\n** Constraint: 0 <= PHI <= (pi/2)."};
inline constexpr Failure<Num, Num, Unshown<Num>> kUndefinedSoft{
    2, 1002,
    "** On entry, PHI = {E13.5} and DM = {E13.5};\n** the integral is undefined.\n"
    "** Constraint: DM*sin**2(PHI) <= 1.0.\n** On soft failure, the routine returns zero."};
inline constexpr Failure<Num, Num, Unshown<Num>> kUndefined{
    2, 1002,
    "** On entry, PHI = {E13.5} and DM = {E13.5};\n** the integral is undefined.\n"
    "** Constraint: DM*sin**2(PHI) <= 1.0."};
inline constexpr Failure<Unshown<Num>, Unshown<Num>> kInfiniteSoft{
    3, 1003,
    "** On entry, sin(PHI) = 1 and DM = 1.0;\n** the integral is infinite.\n"
    "** On soft failure, the routine returns the largest machine number\n** (see X02ALF)."};
inline constexpr Failure<Unshown<Num>, Unshown<Num>> kInfinite{
    3, 1003, "** On entry, sin(PHI) = 1 and DM = 1.0; the integral is infinite."};
inline constexpr Failure<Num, Num, Unshown<Num>> kThirdPole{
    4, 1004,
    "** On entry, PHI = {E13.5} and DN = {E13.5};\n** the integral is infinite.\n"
    "** Constraint: DN*sin**2(PHI) /= 1.0."};
using S21befFailures = Failures<kPhiSoft, kUndefinedSoft, kInfiniteSoft>;
using S21bffFailures = Failures<kPhi, kUndefined>;
using S21bgfFailures = Failures<kPhiParen, kUndefined, kInfinite, kThirdPole>;

inline constexpr Failure<Num> kCompleteKUndefined{
    1, 1001,
    "** On entry, DM = {E13.5}; the integral is undefined.\n** Constraint: DM < 1.0.\n"
    "** On soft failure, the routine returns zero."};
inline constexpr Failure<Unshown<Num>> kCompleteKInfinite{
    2, 1002,
    "** On entry, DM = 1.0; the integral is infinite.\n"
    "** On soft failure, the routine returns the largest machine number\n** (see X02ALF)."};
using S21bhfFailures = Failures<kCompleteKUndefined, kCompleteKInfinite>;
inline constexpr Failure<Num> kCompleteEUndefined{
    1, 1001, "** On entry, DM = {E13.5}; the integral is undefined.\n** Constraint: DM <= 1.0."};
using S21bjfFailures = Failures<kCompleteEUndefined>;

// ---- Jacobian elliptic functions and theta functions
inline constexpr Failure<double, double> kJacobiU{
    1, 99999, "** On entry, abs(U) is too large: abs(U) = {E13.5}\n** it must be less than {E13.5}."};
inline constexpr Failure<double, double> kJacobiM{
    2, 99998,
    "** On entry, abs(M) is too large when used in conjunction with the supplied\n"
    "** argument U: abs(M) = {E13.5} it must be less than {E13.5}."};
using S21cafFailures = Failures<kJacobiU, kJacobiM>;

inline constexpr Failure<Num> kAk2Neg{1, 99999, "** On entry, AK2 = {E13.5}.\n** Constraint: AK2 >= 0.0."};
inline constexpr Failure<Num> kAk2Big{1, 99998, "** On entry, AK2 = {E13.5}.\n** Constraint: AK2 <= 1.0."};
inline constexpr Failure<Num, Num> kJacobiRe{
    1, 99997,
    "** On entry, abs(real(Z)) is too large: abs(real(Z)) = {E13.5}.\n** It must be less than {E13.5}."};
inline constexpr Failure<Num, Num> kJacobiIm{
    1, 99996,
    "** On entry, abs(aimag(Z)) is too large: abs(aimag(Z)) = {E13.5}.\n** It must be less than {E13.5}."};
using S21cbfFailures = Failures<kAk2Neg, kAk2Big, kJacobiRe, kJacobiIm>;

inline constexpr Failure<int> kThetaKNeg{1, 99999, "** On entry, K = {I16}.\n** Constraint: K >= 0."};
inline constexpr Failure<int> kThetaKBig{1, 99998, "** On entry, K = {I16}.\n** Constraint: K <= 4."};
inline constexpr Failure<Num> kThetaQNeg{1, 99997, "** On entry, Q = {E13.5}.\n** Constraint: Q >= 0.0."};
inline constexpr Failure<Num> kThetaQBig{1, 99996, "** On entry, Q = {E13.5}.\n** Constraint: Q < 1.0."};
using S21ccfFailures = Failures<kThetaKNeg, kThetaKBig, kThetaQNeg, kThetaQBig>;

// ---- the complex general integral of the second kind
inline constexpr Failure<Num, Num> kAkpBig{
    1, 99999, "** On entry, abs(AKP) is too large: abs(AKP) = {E13.5}.\n** It must not exceed {E13.5}."};
inline constexpr Failure<Num> kReNeg{1, 99998, "** On entry, real(Z) < 0.0: real(Z) = {E13.5}."};
inline constexpr Failure<Num, Num> kReBig{
    1, 99997, "** On entry, real(Z) is too large: real(Z) = {E13.5}.\n** It must not exceed {E13.5}."};
inline constexpr Failure<Num, Num> kImBig{
    1, 99996, "** On entry, abs(aimag(Z)) is too large: abs(aimag(Z)) = {E13.5}.\n** It must not exceed {E13.5}."};
inline constexpr Failure<> kNoConvergence{
    2, 99995, "** The iterative procedure used to evaluate the integral has\n** failed to converge."};
using S21dafFailures = Failures<kAkpBig, kReNeg, kReBig, kImBig, kNoConvergence>;

}  // namespace qv::s21
