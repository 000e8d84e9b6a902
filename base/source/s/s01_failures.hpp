// Failures of ln(1+x) and of the complex exponential. Their records carry
// reals in 1PE13.5 (qv::special::e13).
#pragma once
#include "qv/failure.hpp"

namespace qv::s01 {

inline constexpr Failure<Num> kLog1pDomain{1, 99999, "** On entry, X = {E13.5}.\n** Constraint: X > -1.0."};
using S01bafFailures = Failures<kLog1pDomain>;

inline constexpr Failure<Num, Num> kExpRealOverflow{
    1, 99999, "** Argument Z causes overflow in real part of result:\n** Z = ({E13.5},{E13.5})."};
inline constexpr Failure<Num, Num> kExpImagOverflow{
    2, 99998, "** Argument Z causes overflow in imaginary part of result:\n** Z = ({E13.5},{E13.5})."};
inline constexpr Failure<Num, Num> kExpBothOverflow{
    3, 99997, "** Argument Z causes overflow in both real and imaginary parts of result:\n** Z = ({E13.5},{E13.5})."};
inline constexpr Failure<Num, Num> kExpHalfPrecision{
    4, 99996,
    "** The imaginary part of argument Z is so large that the result is\n"
    "** accurate to less than half precision: Z = ({E13.5},{E13.5})."};
inline constexpr Failure<Num, Num> kExpNoPrecision{
    5, 99995,
    "** The imaginary part of argument Z is so large that the result has no\n"
    "** precision: Z = ({E13.5},{E13.5})."};
using S01eafFailures =
    Failures<kExpRealOverflow, kExpImagOverflow, kExpBothOverflow, kExpHalfPrecision, kExpNoPrecision>;

}  // namespace qv::s01
