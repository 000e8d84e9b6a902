// Failures of the drivers on the older one-step engine, d02bgf and d02bhf.
// Reals are shown in E13.5, integers in 16 columns. The records of a failed
// root search, interpolation or engine call have no message of their own
// (qv::Unlisted): the entry shows the frame's line for an unexpected pair.
#pragma once
#include "qv/failure.hpp"
#include "qv/record.hpp"

namespace qv::d02m {

#define QV_D02M_TOL "** On entry, TOL = {E13.5}.\n** Constraint: TOL > 0.0."
#define QV_D02M_N "** On entry, N = {I16}.\n** Constraint: N > 0."
#define QV_D02M_PROGRESS(x)                                                   \
    "** The value of TOL, {E13.5}, is too small for the function to make\n" \
    "** any further progress across the integration range.\n"              \
    "** Current value of " x " = {E13.5}."
#define QV_D02M_START                                                        \
    "** The value of TOL, {E13.5}, is too small for the function to take\n" \
    "** an initial step."
#define QV_D02M_NOSIGN(f)                                                                      \
    "** No change in sign of the function " f " was detected in the integration\n" \
    "** range."

namespace bg {
inline constexpr Failure<double> kTol{1, 99999, QV_D02M_TOL};
inline constexpr Failure<int> kN{1, 99998, QV_D02M_N};
inline constexpr Failure<int> kM{1, 99997, "** On entry, M = {I16}.\n** Constraint: M > 0."};
inline constexpr Failure<int, int> kMn{1, 99996, "** On entry, M = {I16} and N = {I16}.\n** Constraint: M <= N."};
inline constexpr Failure<double, double> kProgress{2, 99991, QV_D02M_PROGRESS("X")};
inline constexpr Failure<double> kStart{3, 99990, QV_D02M_START};
inline constexpr Failure<> kNoSign{4, 99994, QV_D02M_NOSIGN("y_m-alpha")};
inline constexpr Failure<> kZero{5, 99993, Unlisted{}};
inline constexpr Failure<> kEngine{6, 99995, Unlisted{}};
inline constexpr Failure<> kInterp{7, 99992, Unlisted{}};
using Set = Failures<kTol, kN, kM, kMn, kProgress, kStart, kNoSign, kZero, kEngine, kInterp>;
}  // namespace bg

namespace bh {
inline constexpr Failure<double> kTol{1, 99999, QV_D02M_TOL};
inline constexpr Failure<int> kN{1, 99998, QV_D02M_N};
inline constexpr Failure<int> kRelab{1, 99997, "** On entry, IRELAB = {I16}.\n** Constraint: 0 <= IRELAB <= 2."};
inline constexpr Failure<double, double> kProgress{2, 99995, QV_D02M_PROGRESS("x")};
inline constexpr Failure<double> kStart{3, 99994, QV_D02M_START};
inline constexpr Failure<> kNoSign{4, 99993, QV_D02M_NOSIGN("g(x,y)")};
inline constexpr Failure<> kZero{5, 99992, Unlisted{}};
inline constexpr Failure<> kEngine{6, 99996, Unlisted{}};
inline constexpr Failure<> kInterp{7, 99991, Unlisted{}};
using Set = Failures<kTol, kN, kRelab, kProgress, kStart, kNoSign, kZero, kEngine, kInterp>;
}  // namespace bh

#undef QV_D02M_TOL
#undef QV_D02M_N
#undef QV_D02M_PROGRESS
#undef QV_D02M_START
#undef QV_D02M_NOSIGN

}  // namespace qv::d02m
