// Failures of tan, arcsin, arccos, the hyperbolic functions and their
// inverses. Every record carries X in 1PE12.4 (qv::special::e12); the
// messages show it in E13.5, except tan's, which show nothing (the record
// still carries X, for the trace).
#pragma once
#include "qv/failure.hpp"

namespace qv::s07 {

inline constexpr Failure<Unshown<Num>> kTanTooLarge{
    1, 99999,
    "** The routine has been called with an argument that is too large;\n"
    "** the default result returned is zero."};
inline constexpr Failure<Unshown<Num>> kTanNearPole{
    2, 99998,
    "** The routine has been called with an argument that is too close to\n"
    "** an odd multiple of pi/2, at which the function is infinite;\n"
    "** the routine has returned a value with the correct sign but a more or less\n"
    "** arbitrary but large magnitude."};
using S07aafFailures = Failures<kTanTooLarge, kTanNearPole>;

}  // namespace qv::s07

namespace qv::s09 {

inline constexpr Failure<Num> kArcDomain{1, 99999, "** On entry, X = {E13.5}.\n** Constraint: abs(X) <= 1."};
using S09Failures = Failures<kArcDomain>;

}  // namespace qv::s09

namespace qv::s10 {

inline constexpr Failure<Num> kSinhRange{
    1, 99999,
    "** On entry, X = {E13.5}.\n** Constraint: abs(X) <= E_1.\n"
    "** The routine has been called with an argument too large in absolute\n"
    "** magnitude. There is a danger of overflow. The result returned is the value\n"
    "** of sinh(x) at the closest argument for which a valid call could be made."};
using S10abfFailures = Failures<kSinhRange>;

inline constexpr Failure<Num> kCoshRange{
    1, 99999,
    "** On entry, X = {E13.5}.\n** Constraint: abs(X) <= E_1.\n"
    "** The routine has been called with an argument too large in absolute\n"
    "** magnitude. There is a danger of overflow. The result returned is the value\n"
    "** of cosh(x) at the nearest valid argument."};
using S10acfFailures = Failures<kCoshRange>;

}  // namespace qv::s10

namespace qv::s11 {

inline constexpr Failure<Num> kArtanhDomain{
    1, 99999,
    "** On entry, X = {E13.5}.\n** Constraint: abs(X) < 1.\n"
    "** The routine has been called with an argument greater than or equal to\n"
    "** 1.0 in magnitude, for which arctanh is not defined."};
using S11aafFailures = Failures<kArtanhDomain>;

inline constexpr Failure<Num> kArcoshDomain{
    1, 99999,
    "** On entry, X = {E13.5}.\n** Constraint: X >= 1.\n"
    "** The routine has been called with an argument less than 1.0, for which\n"
    "** arccosh(x) is not defined."};
using S11acfFailures = Failures<kArcoshDomain>;

}  // namespace qv::s11
