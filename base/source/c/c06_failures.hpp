// Failures of the single-sequence Fourier transforms, their convolution,
// the transforms by dimension and the conjugations.
#pragma once
#include "qv/failure.hpp"

namespace qv::c06 {

// The plain transforms (in place and with a work array).
inline constexpr Failure<int> kPrime{1, 99998,
                                     "** At least one of the prime factors of N is greater than 19.\n** N = {I16}."};
inline constexpr Failure<int> kMany{2, 99997, "** N has more than 20 prime factors.\n** N = {I16}."};
inline constexpr Failure<int> kShort{3, 99999, "** On entry, N = {I16}.\n** Constraint: N > 1."};
using TransformFailures = Failures<kPrime, kMany, kShort>;

// Convolution and correlation: the same conditions under other codes.
inline constexpr Failure<int> kConvPrime{
    1, 99997, "** At least one of the prime factors of N is greater than 19.\n** N = {I16}."};
inline constexpr Failure<int> kConvMany{2, 99996, "** N has more than 20 prime factors.\n** N = {I16}."};
inline constexpr Failure<int> kConvShort{3, 99998, "** On entry, N = {I16}.\n** Constraint: N > 1."};
inline constexpr Failure<int> kJob{4, 99999, "** On entry, JOB = {I16}.\n** Constraint: JOB = 1 or 2."};
using ConvolutionFailures = Failures<kConvPrime, kConvMany, kConvShort, kJob>;

// Conjugation.
inline constexpr Failure<int> kConjN{1, 99999, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
using ConjugateFailures = Failures<kConjN>;

// Transforms by dimension: error numbers 10*l + d name dimension l.
inline constexpr char kNdimText[] = "** On entry, NDIM = {I16}.\n** Constraint: NDIM >= 1.";
inline constexpr char kLText[] = "** On entry, L = {I16} and NDIM = {I16}.\n** Constraint: L >= 1 and L <= NDIM.";
inline constexpr char kNdText[] = "** On entry, l = {I16}.\n** Constraint: ND(l) >= 1.";
inline constexpr char kNText[] = "** On entry, N = {I16}.\n** Constraint: N = ND(1)*ND(2)*...*ND(NDIM).";
inline constexpr char kLworkText[] =
    "** On entry, LWORK = {I16}, l = {I16}\n** and ND(l) = {I16}.\n** Constraint: LWORK >= 3*ND(l).";
inline constexpr char kNdPrimeText[] =
    "** At least one prime factor of ND(l) is greater than 19.\n** l = {I16} and ND(l) = {I16}.";
inline constexpr char kNdManyText[] = "** ND(l) has more than 20 prime factors.\n** l = {I16} and ND(l) = {I16}.";

inline constexpr Failure<int> kFfNdim{1, 99999, kNdimText};
inline constexpr Failure<int, int> kFfL{3, 99998, kLText};
inline constexpr Failure<int> kFfNd{3, 99997, kNdText, PerItem{10}};
inline constexpr Failure<int> kFfN{2, 99996, kNText};
inline constexpr Failure<int, int, int> kFfLwork{4, 99995, kLworkText, PerItem{10}};
inline constexpr Failure<int, int> kFfPrime{1, 99994, kNdPrimeText, PerItem{10}};
inline constexpr Failure<int, int> kFfMany{2, 99993, kNdManyText, PerItem{10}};
using ByDimensionFailures = Failures<kFfNdim, kFfL, kFfNd, kFfN, kFfLwork, kFfPrime, kFfMany>;

inline constexpr Failure<int> kFjNdim{1, 99999, kNdimText};
inline constexpr Failure<int> kFjN{2, 99997, kNText};
inline constexpr Failure<int> kFjNd{3, 99998, kNdText, PerItem{10}};
inline constexpr Failure<int, int, int> kFjLwork{4, 99996, kLworkText, PerItem{10}};
inline constexpr Failure<int, int> kFjPrime{1, 99995, kNdPrimeText, PerItem{10}};
inline constexpr Failure<int, int> kFjMany{2, 99994, kNdManyText, PerItem{10}};
using AllDimensionFailures = Failures<kFjNdim, kFjN, kFjNd, kFjLwork, kFjPrime, kFjMany>;

}  // namespace qv::c06
