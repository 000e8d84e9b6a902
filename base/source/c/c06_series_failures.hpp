// Failures of the Chebyshev sums, the epsilon algorithm and the two Laplace
// inversions.
#pragma once
#include "qv/failure.hpp"
#include "qv/record.hpp"

namespace qv::c06 {

// The Chebyshev sums carry their reals with four digits after the point.
inline RecValue four_digits(double v) { return RecValue::real(v, 12, 4); }

namespace dbf {
inline constexpr Failure<Num> kX{1, 99999, "** On entry, X = {E12.4}.\n** Constraint: X >= -1.0 and X <= 1.0."};
inline constexpr Failure<int> kN{1, 99998, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
using Set = Failures<kX, kN>;
}  // namespace dbf

namespace dcf {
inline constexpr Failure<int> kLx{1, 1, "** On entry, LX = {I16}.\n** Constraint: LX >= 1."};
inline constexpr Failure<int> kN{2, 2, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<int> kS{3, 3, "** On entry, S = {I16}.\n** Constraint: S = 1, 2 or 3."};
inline constexpr Failure<Num, Num> kRange{4, 4,
                                          "** On entry, XMAX = {E13.5} and XMIN = {E13.5}.\n"
                                          "** Constraint: XMIN < XMAX."};
inline constexpr Failure<int, Num, Num, Num> kPoint{5, 5,
                                                    "** On entry, element X({I16}) = {E13.5}, XMIN = {E13.5}\n"
                                                    "** and XMAX = {E13.5}.\n"
                                                    "** Constraint: XMIN <= X(i) <= XMAX, for all i."};
using Set = Failures<kLx, kN, kS, kRange, kPoint>;
}  // namespace dcf

namespace baf {
inline constexpr Failure<int> kNcall{1, 99999, "** On entry, NCALL = {I16}.\n** Constraint: NCALL >= 0."};
inline constexpr Failure<int> kLwork{2, 99998, "** On entry, LWORK = {I16}.\n** Constraint: LWORK >= 7."};
using Set = Failures<kNcall, kLwork>;
}  // namespace baf

namespace laf {
inline constexpr Failure<int> kN{1, 99999, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<int> kMxterm{1, 99998, "** On entry, MXTERM = {I16}.\n** Constraint: MXTERM >= 1."};
inline constexpr Failure<double> kRelerr{1, 99997, "** On entry, RELERR lies outside [0.0,1.0): RELERR = {E12.4}."};
inline constexpr Failure<double> kTfac{1, 99996, "** On entry, TFAC = {E12.4}.\n** Constraint: TFAC > 0.5."};
inline constexpr Failure<double> kT1{2, 99995, "** On entry, T(1) is negative: T(1) = {D13.5}."};
inline constexpr Failure<> kOrder{2, 99990, "** On entry, the elements of T are not strictly increasing."};
inline constexpr Failure<double> kTooLarge{3, 99994, "** T(N) is too large: T(N) = {D13.5}."};
inline constexpr Failure<double, double> kAccuracy{4, 99992,
                                                   "** Required accuracy cannot be obtained. Try increasing TFAC,\n"
                                                   "** ALPHAB, or both.\n"
                                                   "** TFAC = {E12.4} and ALPHAB = {E12.4}."};
inline constexpr Failure<int> kConvergence{5, 99991, "** Convergence failure in epsilon algorithm: MXTERM = {I8}."};
inline constexpr Failure<> kSomeInaccurate{6, 99993,
                                           "** All values of VALINV have been calculated, but are not of the\n"
                                           "** required accuracy. Check ERREST."};
using Set = Failures<kN, kMxterm, kRelerr, kTfac, kT1, kOrder, kTooLarge, kAccuracy, kConvergence, kSomeInaccurate>;
}  // namespace laf

namespace lbf {
// Reals in D14.6: the record carries six digits after the point.
inline RecValue six_digits(double v) { return RecValue::real(v, 14, 6); }
inline constexpr Failure<int> kMmax{1, 99998, "** On entry, MMAX = {I16}.\n** Constraint: MMAX >= 8."};
inline constexpr Failure<Num, Num> kSlightly{
    2, 99997,
    "** The estimate of the pseudo-error is slightly larger than EPSTOL.\n"
    "** Pseudo-error estimate ERRVEC(1) = {D14.6}\n** and EPSTOL = {D14.6}."};
inline constexpr Failure<Num, Num> kRoundOff{
    3, 99996,
    "** The round-off error level is larger than EPSTOL. Increasing EPSTOL may help.\n"
    "** Pseudo-error estimate ERRVEC(1) = {D14.6}\n** and EPSTOL = {D14.6}."};
inline constexpr Failure<int, Num, Num> kDecay{
    4, 99995,
    "** The decay rate of the coefficients is too small. Increasing MMAX may help.\n"
    "** MMAX = {I8}.\n"
    "** Pseudo-error estimate ERRVEC(1) = {D14.6}\n** and EPSTOL = {D14.6}."};
inline constexpr Failure<int, Num, Num> kDecayRoundOff{
    5, 99994,
    "** The decay rate of the coefficients is too small\n"
    "** and round-off error is such that the required accuracy cannot be obtained.\n"
    "** Increasing MMAX or EPSTOL may help. MMAX = {I8}.\n"
    "** Pseudo-error estimate ERRVEC(1) = {D14.6}\n** and EPSTOL = {D14.6}."};
inline constexpr Failure<Num> kBounds{6, 99999,
                                      "** Error bounds cannot be predicted. Check SIGMA0. SIGMA0 = {D14.6}."};
using Set = Failures<kMmax, kSlightly, kRoundOff, kDecay, kDecayRoundOff, kBounds>;
}  // namespace lbf

namespace lcf {
inline constexpr Failure<> kTooLarge{1, 99999, "** The approximation to f(t) is too large to be representable."};
inline constexpr Failure<> kTooSmall{2, 99998, "** The approximation to f(t) is too small to be representable."};
using Set = Failures<kTooLarge, kTooSmall>;
}  // namespace lcf

}  // namespace qv::c06
