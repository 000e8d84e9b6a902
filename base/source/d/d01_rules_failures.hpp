// Failures of the quadrature rules: stored Gaussian rules and their
// application, and products of one-dimensional rules.
#pragma once
#include "qv/failure.hpp"
#include "qv/record.hpp"

namespace qv::d01 {

#define QV_D01_NOT_STORED "** The N-point rule is not among those stored."
#define QV_D01_BAD_AB "** The value of A and/or B is invalid:\n** A = {1PE12.4} and B = {1PE12.4}."
#define QV_D01_IQF "** On entry, IQF = {I16}."

// d01bbf (and the direct callers of d01bbfn).
namespace bb {
inline constexpr Failure<> kNotStored{1, 99999, QV_D01_NOT_STORED};
inline constexpr Failure<double, double> kBadAB{2, 99998, QV_D01_BAD_AB};
inline constexpr Failure<int> kUnderflow{
    3, 99997, "** Underflow occurred in calculation of normal weights.\n"
              "** Reduce N or use adjusted weights: N = {I16}."};
inline constexpr Failure<int> kIqf{4, 99996, QV_D01_IQF};
using Set = Failures<kNotStored, kBadAB, kUnderflow, kIqf>;
}  // namespace bb

// d01baf.
namespace ba {
inline constexpr Failure<> kNotStored{1, 99999, QV_D01_NOT_STORED};
inline constexpr Failure<double, double> kBadAB{2, 99998, QV_D01_BAD_AB};
inline constexpr Failure<int> kIqf{4, 99997, QV_D01_IQF};
using Set = Failures<kNotStored, kBadAB, kIqf>;
}  // namespace ba

// d01bcf.
namespace bc {
inline constexpr Failure<> kEigen{1, 99996,
                                  "** The algorithm for computing eigenvalues of a tridiagonal matrix\n"
                                  "** has failed to converge."};
inline constexpr Failure<int> kN{2, 99999, "** On entry, N = {I16}.\n** Constraint: N > 0."};
inline constexpr Failure<int> kItype{2, 99998, "** On entry, ITYPE = {I16}.\n** Constraint: abs(ITYPE) < 6."};
inline constexpr Failure<double, double, double, double, int> kRange{
    3, 99997,
    "** On entry, A, B, C, or D is not in the allowed range:\n"
    "** A = {1PE12.4}, B = {1PE12.4}\n"
    "** C = {1PE12.4}, D = {1PE12.4} and ITYPE = {I16}."};
inline constexpr Failure<double> kLarge{
    4, 99995,
    "** One or more of the weights are larger than rmax, the largest floating\n"
    "** point number on this computer (see X02ALF):\n"
    "** rmax = {1PE12.4}.\n"
    "** Possible solutions are to use a smaller value of n; or,\n"
    "** if using adjusted weights to change to normal weights."};
inline constexpr Failure<> kSmall{
    5, 99994,
    "** One or more of the weights are too small to be distinguished from zero on\n"
    "** this machine.\n"
    "** The underflowing weights are returned as zero, which may be a usable\n"
    "** approximation.\n"
    "** Possible solutions are to use a smaller value of n; or,\n"
    "** if using normal weights, to change to adjusted weights."};
inline constexpr Failure<> kCentral{
    6, 99993,
    "** Exponential Gauss or Gauss--Hermite adjusted weights with N odd and\n"
    "** C /= 0.0.\n"
    "** Theoretically, in these cases:\n"
    "** for C > 0.0, the central adjusted weight is infinite,\n"
    "** and the exact function f(x) is zero at the central abscissa;\n"
    "** for C < 0.0, the central adjusted weight is zero,\n"
    "** and the exact function f(x) is infinite at the central abscissa.\n"
    "** In either case, the contribution of the central abscissa to the summation\n"
    "** is indeterminate.\n"
    "** In practice, the central weight may not have overflowed or underflowed,\n"
    "** if there is sufficient rounding error in the value of the central abscissa.\n"
    "** The weights and abscissa returned may be usable; you must be particularly\n"
    "** careful not to 'round' the central abscissa to its true value without\n"
    "** simultaneously 'rounding' the central weight to zero or infinity as\n"
    "** appropriate, or the summation will suffer. It would be preferable to use\n"
    "** normal weights, if possible.\n"
    "** Note: remember that, when switching from normal weights to adjusted weights\n"
    "** or vice versa, redefinition of f(x) is involved."};
using Set = Failures<kEigen, kN, kItype, kRange, kLarge, kSmall, kCentral>;
}  // namespace bc

// d01daf: error number 10 n + m for n inner integrals and (m = 1) the
// outer integral that did not converge.
namespace da {
inline constexpr Failure<> kOuter{1, 99999,
                                  "** The outer integral has not converged with 255 points.\n"
                                  "** However, all the inner integrals have converged, and ANS may still contain\n"
                                  "** an approximate estimate of the integral."};
inline constexpr Failure<int> kInner{AnyNumber{}, 99998,
                                     "** The outer integral has converged, but n of the inner integrals\n"
                                     "** have not converged with 255 points: n = {I16}.\n"
                                     "** ANS may still contain an approximate estimate of the integral,\n"
                                     "** but its reliability will decrease as n increases."};
inline constexpr Failure<int> kBoth{AnyNumber{}, 99997,
                                    "** The outer integral has not converged, and n of the inner integrals\n"
                                    "** have not converged with 255 points: n = {I16}.\n"
                                    "** ANS may still contain an approximate estimate of the integral,\n"
                                    "** but its reliability will decrease as n increases."};
using Set = Failures<kOuter, kInner, kBoth>;
}  // namespace da

// d01arf.
namespace ar {
inline constexpr Failure<int> kMaxrul{1, 99997,
                                      "** All MAXRUL rules have been used but the integral has not\n"
                                      "** converged to the accuracy requested.\n"
                                      "** MAXRUL = {I16}."};
inline constexpr Failure<> kCreated{1, 99998,
                                    "** Failure in convergence during the run with IPARM = 1\n"
                                    "** in which the Legendre expansion was created."};
inline constexpr Failure<int> kIparm{2, 99999, "** On entry, IPARM = {I16}.\n** Constraint: IPARM = 0, 1 or 2."};
inline constexpr Failure<> kNoExpansion{
    3, 99996,
    "** The routine was called with IPARM = 2, but a previous call with\n"
    "** IPARM = 1 has been omitted, or made with zero integration interval."};
inline constexpr Failure<> kOutside{
    4, 99995,
    "** The routine was called with IPARM = 2, but the interval for indefinite\n"
    "** integration is not contained within the interval specified in the\n"
    "** previous call with IPARM = 1."};
using Set = Failures<kMaxrul, kCreated, kIparm, kNoExpansion, kOutside>;
}  // namespace ar

// d01fbf.
namespace fb {
inline constexpr Failure<int> kNdimLow{1, 99999, "** On entry, NDIM = {I16}.\n** Constraint: NDIM >= 1."};
inline constexpr Failure<int> kNdimHigh{1, 99998, "** On entry, NDIM = {I16}.\n** Constraint: NDIM <= 20."};
inline constexpr Failure<int, long long> kLwa{
    1, 99997, "** On entry, LWA is too small.\n** LWA = {I16}.\n** Minimum possible dimension: {I16}."};
using Set = Failures<kNdimLow, kNdimHigh, kLwa>;
}  // namespace fb

}  // namespace qv::d01
