// Failures of the Runge-Kutta-Nystrom suite. Reals are shown in E13.5,
// integers in 16 columns.
#pragma once
#include "qv/failure.hpp"
#include "qv/record.hpp"

namespace qv::d02la {

#define QV_D02LA_NOT_RUN "** The integrator routine D02LAF has not been called."

// d02lxf.
namespace lx {
inline constexpr Failure<int, double> kThres{1, 99996, "** On entry, THRES({I16}) = {E13.5} is not positive."};
inline constexpr Failure<int, double> kThresp{1, 99995, "** On entry, THRESP({I16}) = {E13.5} is not positive."};
inline constexpr Failure<int> kNeq{2, 99994, "** On entry, NEQ = {I16}.\n** Constraint: NEQ >= 1."};
inline constexpr Failure<int, long long> kLowLen{
    2, 99998,
    "** On entry, HIGH = .FALSE. and LRWORK = {I16}.\n** Constraint: if HIGH = .FALSE. then LRWORK >= {I16}."};
inline constexpr Failure<int, long long> kHighLen{
    2, 99999, "** On entry, HIGH = .TRUE. and LRWORK = {I16}.\n** Constraint: if HIGH = .TRUE. then LRWORK >= {I16}."};
inline constexpr Failure<double, double, double> kTol{3, 99997,
                                                      "** On entry, TOL = {E13.5}.\n** Constraint: {E13.5} < TOL < {E13.5}."};
using Set = Failures<kThres, kThresp, kNeq, kLowLen, kHighLen, kTol>;
}  // namespace lx

// d02laf.
namespace la {
inline constexpr Failure<int, int> kLrwork{
    1, 99990, "** On entry, LRWORK = {I16}, but in the previous call\n** to the setup routine LRWORK = {I16}."};
inline constexpr Failure<int, int> kNeq{
    1, 99991, "** On entry, NEQ = {I16}, but in the previous call\n** to the setup routine NEQ = {I16}."};
inline constexpr Failure<> kInefficient{5, 99992, "** Inefficiency detected in integrating exactly to values of TEND."};
inline constexpr Failure<int> kSetupFailed{
    1, 99993, "** The previous call to the setup routine resulted in the\n** error exit {I2}."};
inline constexpr Failure<> kNoSetup{1, 99994, "** The setup routine D02LXF has not been called."};
inline constexpr Failure<int> kMaxstp{2, 99995, "** The maximum number of steps, {I16}, has been attempted."};
inline constexpr Failure<double, double> kSmallStep{
    3, 99996,
    "** To satisfy the accuracy requirements the step size, {E13.5},\n"
    "** at T = {E13.5}, is too small for the machine precision."};
inline constexpr Failure<> kReversed{1, 99997,
                                     "** TEND has been reset such that the direction of integration is reversed."};
inline constexpr Failure<double> kAtTend{1, 99998, "** On entry, T = {E13.5}.\n** Constraint: T /= TEND."};
inline constexpr Failure<double> kTwice{4, 99999,
                                        "** Two successive errors detected at the current value of T = {E13.5}."};
using Set = Failures<kLrwork, kNeq, kInefficient, kSetupFailed, kNoSetup, kMaxstp, kSmallStep, kReversed, kAtTend,
                     kTwice>;
}  // namespace la

// d02lyf.
namespace ly {
inline constexpr Failure<int, int> kLrwork{
    1, 99997, "** On entry LRWORK = {I16}, but in a previous call to the\n** setup routine LRWORK = {I16}."};
inline constexpr Failure<int, int> kNeq{
    1, 99998, "** On entry, NEQ = {I16}, but in the previous call\n** to the setup routine NEQ = {I16}."};
inline constexpr Failure<> kNotRun{1, 99999, QV_D02LA_NOT_RUN};
using Set = Failures<kLrwork, kNeq, kNotRun>;
}  // namespace ly

// d02lzf.
namespace lz {
inline constexpr Failure<int, int> kLrwork{
    1, 99992, "** On entry, LRWORK = {I16}, but in a previous call to the\n** setup routine LRWORK = {I16}."};
inline constexpr Failure<int, int> kNeq{
    1, 99993, "** On entry, NEQ = {I16}, but in a previous call to the\n** setup routine NEQ = {I16}."};
inline constexpr Failure<> kNotRun{1, 99994, QV_D02LA_NOT_RUN};
inline constexpr Failure<double> kNoStep{1, 99995,
                                         "** No successful steps, interpolation impossible at TWANT = {E13.5}."};
inline constexpr Failure<int> kNwantLow{1, 99997, "** On entry, NWANT = {I16}.\n** Constraint: NWANT >= 1."};
inline constexpr Failure<int, int> kNwantHigh{
    1, 99998, "** On entry, NWANT = {I16} and NEQ = {I16}.\n** Constraint: NWANT <= NEQ."};
inline constexpr Failure<double> kExtrapolation{2, 99996, "** Extrapolation at TWANT = {E13.5}."};
inline constexpr Failure<> kHigh{3, 99999, "** Interpolation is not permitted on data from the high order formulas."};
using Set = Failures<kLrwork, kNeq, kNotRun, kNoStep, kNwantLow, kNwantHigh, kExtrapolation, kHigh>;
}  // namespace lz

#undef QV_D02LA_NOT_RUN

// Integers kept in RWORK, read back: with 0.2 added (counts and options),
// or plainly truncated (NEQ and LRWORK). Out-of-range values saturate.
inline int stored_count(double v) {
    const double t = v + 0.2;
    if (!(t > -2147483648.0)) return t != t ? 0 : -2147483647 - 1;
    if (t >= 2147483647.0) return 2147483647;
    return static_cast<int>(t);
}
inline int stored_size(double v) {
    if (!(v > -2147483648.0)) return v != v ? 0 : -2147483647 - 1;
    if (v >= 2147483647.0) return 2147483647;
    return static_cast<int>(v);
}

}  // namespace qv::d02la
