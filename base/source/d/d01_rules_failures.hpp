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

// d01fbf.
namespace fb {
inline constexpr Failure<int> kNdimLow{1, 99999, "** On entry, NDIM = {I16}.\n** Constraint: NDIM >= 1."};
inline constexpr Failure<int> kNdimHigh{1, 99998, "** On entry, NDIM = {I16}.\n** Constraint: NDIM <= 20."};
inline constexpr Failure<int, long long> kLwa{
    1, 99997, "** On entry, LWA is too small.\n** LWA = {I16}.\n** Minimum possible dimension: {I16}."};
using Set = Failures<kNdimLow, kNdimHigh, kLwa>;
}  // namespace fb

}  // namespace qv::d01
