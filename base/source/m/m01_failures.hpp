// Failures of the sorting and searching routines. Most families share the
// checks of the stretch M1:M2 and of ORDER; each routine's set lists the
// ones its engine may report.
#pragma once
#include "qv/failure.hpp"

namespace qv::m01 {

// ---- the stretch M1:M2 (sorting, ranking, permutations, rearranging)
inline constexpr Failure<int> kM2{1, 99999, "** On entry, M2 = {I16}.\n** Constraint: M2 >= 1."};
inline constexpr Failure<int> kM1{1, 99998, "** On entry, M1 = {I16}.\n** Constraint: M1 >= 1."};
inline constexpr Failure<int, int> kM1M2{1, 99997,
                                         "** On entry, M1 = {I16} and M2 = {I16}.\n** Constraint: M1 <= M2."};
// The real row ranking's text, as that routine has always printed it.
inline constexpr Failure<int, int> kM1M2Rows{1, 99997,
                                             "** On entry, M1 = {I16} and M2 = {I16}.\n** Constratint: M1 <= M2."};

inline constexpr const char* kOrderText = "** On entry, ORDER has an illegal value: ORDER = '{A1}'.";
inline constexpr Failure<Token> kOrder{2, 99996, kOrderText};

// ---- character keys L1:L2 and the element length
inline constexpr Failure<int> kL2{1, 99996, "** On entry, L2 = {I16}.\n** Constraint: L2 >= 1."};
inline constexpr Failure<int> kL1{1, 99995, "** On entry, L1 = {I16}.\n** Constraint: L1 >= 1."};
inline constexpr Failure<int, int> kL1L2{1, 99994,
                                         "** On entry, L1 = {I16} and L2 = {I16}.\n** Constraint: L1 <= L2."};
inline constexpr Failure<int, int> kL2Len{
    1, 99993, "** On entry, L2 = {I16} and LEN(CH(1)) = {I16}.\n** Constraint: L2 <= LEN(CH(1))."};
inline constexpr Failure<Token> kOrderChar{2, 99992, kOrderText};
inline constexpr const char* kLenText = "** On entry, LEN(CH(1)) = {I16}.\n** Constraint: LEN(CH(1)) <= 255.";
inline constexpr Failure<int> kLen{3, 99991, kLenText};

using VectorSortFailures = Failures<kM2, kM1, kM1M2, kOrder>;
using CharSortFailures = Failures<kM2, kM1, kM1M2, kL2, kL1, kL1L2, kL2Len, kOrderChar, kLen>;

// ---- matrix rows and columns
inline constexpr Failure<int> kN2{1, 99996, "** On entry, N2 = {I16}.\n** Constraint: N2 >= 1."};
inline constexpr Failure<int> kN1{1, 99995, "** On entry, N1 = {I16}.\n** Constraint: N1 >= 1."};
inline constexpr Failure<int, int> kN1N2{1, 99994,
                                         "** On entry, N1 = {I16} and N2 = {I16}.\n** Constraint: N1 <= N2."};
inline constexpr Failure<int, int> kM2Ldm{1, 99993,
                                          "** On entry, M2 = {I16} and LDM = {I16}.\n** Constraint: M2 <= LDM."};
inline constexpr Failure<Token> kOrderMatrix{2, 99992, kOrderText};

using MatrixRankFailures = Failures<kM2, kM1, kM1M2, kN2, kN1, kN1N2, kM2Ldm, kOrderMatrix>;
using RealRowRankFailures = Failures<kM2, kM1, kM1M2Rows, kN2, kN1, kN1N2, kM2Ldm, kOrderMatrix>;

using CallerRankFailures = Failures<kM2, kM1, kM1M2>;

// ---- permutations
inline constexpr Failure<int, int> kPermRange{2, 99996,
                                              "** IPERM(M1:M2) does not contain a permutation of the integers M1 "
                                              "to M2.\n** IPERM(I) contains an out-of-range value:\n"
                                              "** I = {I16}, IPERM(I) = {I16}."};
inline constexpr Failure<int> kPermRepeated{3, 99995,
                                            "** IPERM(M1:M2) does not contain a permutation of the integers M1 to "
                                            "M2.\n** IPERM contains a repeated value:{I16}."};

using PermutationFailures = Failures<kM2, kM1, kM1M2, kPermRange, kPermRepeated>;

// ---- rearranging by ranks
inline constexpr const char* kRankRangeText =
    "** IRANK(M1:M2) does not contain a permutation of the integers M1 to M2.\n"
    "** IRANK(I) contains an out-of-range value:\n** I = {I16}, IRANK(I) = {I16}.";
inline constexpr const char* kRankRepeatedText =
    "** IRANK(M1:M2) does not contain a permutation of the integers M1 to M2.\n"
    "** IRANK contains a repeated value:{I16}.";
inline constexpr Failure<int, int> kRankRange{2, 99996, kRankRangeText};
inline constexpr Failure<int> kRankRepeated{3, 99995, kRankRepeatedText};
// The character rearrangement checks the element length first and numbers
// the rank failures one higher.
inline constexpr Failure<int> kLenRearrange{2, 99996, kLenText};
inline constexpr Failure<int, int> kRankRangeChar{3, 99995, kRankRangeText};
inline constexpr Failure<int> kRankRepeatedChar{4, 99994, kRankRepeatedText};

using RearrangeFailures = Failures<kM2, kM1, kM1M2, kRankRange, kRankRepeated>;
using CharRearrangeFailures = Failures<kM2, kM1, kM1M2, kLenRearrange, kRankRangeChar, kRankRepeatedChar>;

// ---- binary search (the message code is the error number)
inline constexpr Failure<int, int> kUnsortedRV{
    2, 2, "** On entry, RV must be sorted in ascending order:\n** RV element {I16} > element {I16}."};
inline constexpr Failure<int, int> kUnsortedIV{
    2, 2, "** On entry, IV must be sorted in ascending order:\n** IV element {I16} > element {I16}."};
inline constexpr Failure<int, int> kUnsortedCH{
    2, 2, "** On entry, CH must be sorted in ascending order:\n** CH element {I16} > element {I16}."};
inline constexpr Failure<int> kSearchM1{3, 3, "** On entry, M1 = {I16}.\n** Constraint: M1 >= 1."};
inline constexpr Failure<int, int> kSearchM1M2{4, 4, "** On entry, M1 = {I16}, M2 = {I16}.\n** Constraint: M1 <= M2."};
inline constexpr Failure<int, int> kSearchM2M1{4, 4, "** On entry, M1 = {I16}, M2 = {I16}.\n** Constraint: M2 >= M1."};
inline constexpr Failure<int> kSearchLen{
    5, 5, "** On entry, the length of each element of CH must be at most 255:\n** maximum string length = {I16}."};

using RealSearchFailures = Failures<kUnsortedRV, kSearchM1, kSearchM1M2>;
using IntSearchFailures = Failures<kUnsortedIV, kSearchM1, kSearchM1M2>;
using CharSearchFailures = Failures<kUnsortedCH, kSearchM1, kSearchM2M1, kSearchLen>;

// The longest character element any routine of the chapter accepts.
inline constexpr int kMaxLen = 255;

}  // namespace qv::m01
