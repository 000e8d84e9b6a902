// Failures of the scaled complementary error function and of the scaled
// complex complementary error function w(z); the other error functions and
// Dawson's integral cannot fail. The real function's records carry reals in
// E13.5, w's the two parts of Z in 1PE13.5 (qv::special::e13).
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

inline constexpr Failure<Num, Num> kWRealOverflow{
    1, 99999, "** Real part of result overflows when entered with\n** argument Z = ({E13.5},{E13.5})."};
inline constexpr Failure<Num, Num> kWImagOverflow{
    2, 99998, "** Imaginary part of result overflows when entered with\n** argument Z = ({E13.5},{E13.5})."};
inline constexpr Failure<Num, Num> kWBothOverflow{
    3, 99997,
    "** Both real and imaginary parts of result overflow when entered with\n** argument Z = ({E13.5},{E13.5})."};
inline constexpr Failure<Num, Num> kWHalfPrecision{
    4, 99996, "** Result has less than half precision when entered with\n** argument Z = ({E13.5},{E13.5})."};
inline constexpr Failure<Num, Num> kWNoPrecision{
    5, 99995, "** Result has no precision when entered with\n** argument Z = ({E13.5},{E13.5})."};
using S15ddfFailures = Failures<kWRealOverflow, kWImagOverflow, kWBothOverflow, kWHalfPrecision, kWNoPrecision>;

}  // namespace qv::s15
