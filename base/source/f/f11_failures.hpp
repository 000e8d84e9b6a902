// Failures of the coordinate-storage routines: the four products and the
// four sorters. The members of each family share error numbers and codes;
// their texts differ where the routines have always worded them apart.
#pragma once
#include "qv/failure.hpp"

namespace qv::f11 {

// ---- products (the storage checker's codes become error numbers 2 and 3)
inline constexpr Failure<Token> kCheck{1, 99999, "** On entry, CHECK = '{A1}'.\n** Constraint: CHECK = 'C' or 'N'."};
inline constexpr Failure<Token> kTrans{1, 99991, "** On entry, TRANS = '{A1}'.\n** Constraint: TRANS = 'N' or 'T'."};
inline constexpr Failure<int> kN{2, 99998, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<int> kNnz{2, 99997, "** On entry, NNZ = {I16}.\n** Constraint: NNZ >= 1."};
inline constexpr Failure<int, int> kNnzSquare{2, 99996,
                                              "** On entry, NNZ = {I16} and N = {I16}.\n** Constraint: NNZ <= N**2."};
inline constexpr Failure<int, int> kNnzTriangle{
    2, 99996, "** On entry, NNZ = {I16} and N = {I16}.\n** Constraint: NNZ <= N*(N+1)/2."};

inline constexpr const char* kIrowText =
    "** On entry, I = {I16}, IROW(I) = {I16},\n** N = {I16}.\n** Constraint: IROW(I) >= 1 and IROW(I) <= N.";
inline constexpr const char* kIcolText =
    "** On entry, I = {I16}, ICOL(I) = {I16},\n** N = {I16}.\n** Constraint: ICOL(I) >= 1 and ICOL(I) <= N.";
inline constexpr Failure<int, int, int> kIrow{3, 99995, kIrowText};
inline constexpr Failure<int, int, int> kIcol{3, 99994, kIcolText};
inline constexpr Failure<int, int, int> kIcolLower{3, 99994,
                                                   "** On entry, I = {I16},\n** ICOL(I) = {I16}, IROW(I) = {I16}.\n"
                                                   "** Constraint: ICOL(I) >= 1 and ICOL(I) <= IROW(I)."};
inline constexpr Failure<int> kOutOfOrder{3, 99993, "** On entry, A(I) is out of order:\n** I = {I16}."};

// The duplicate message names the sorter that tidies the member's storage.
inline constexpr Failure<int> kDuplicateZa{
    3, 99992, "** On entry, the location (IROW(I),ICOL(I)) is a duplicate:\n** I = {I16}.\n"
              "** Consider calling F11ZAF to reorder and sum or remove duplicates."};
inline constexpr Failure<int> kDuplicateZn{
    3, 99992, "** On entry, the location (IROW(I),ICOL(I)) is a duplicate:\n** I = {I16}.\n"
              "** Consider calling F11ZNF to reorder and sum or remove duplicates."};
inline constexpr Failure<int> kDuplicateZb{
    3, 99992, "** On entry, the location (IROW(I),ICOL(I)) is a duplicate:\n** I = {I16}.\n"
              "** Consider calling F11ZBF to reorder and sum or remove duplicates."};
inline constexpr Failure<int> kDuplicateZp{
    3, 99992, "** On entry, the location (IROW(I),ICOL(I)) is a duplicate:\n** I = {I16}.\n"
              "** Consider calling F11ZPF to reorder and sum or remove duplicates."};

using F11xafFailures = Failures<kCheck, kTrans, kN, kNnz, kNnzSquare, kIrow, kIcol, kOutOfOrder, kDuplicateZa>;
using F11xnfFailures = Failures<kCheck, kTrans, kN, kNnz, kNnzSquare, kIrow, kIcol, kOutOfOrder, kDuplicateZn>;
using F11xefFailures = Failures<kCheck, kN, kNnz, kNnzTriangle, kIrow, kIcolLower, kOutOfOrder, kDuplicateZb>;
using F11xsfFailures = Failures<kCheck, kN, kNnz, kNnzTriangle, kIrow, kIcolLower, kOutOfOrder, kDuplicateZp>;

// ---- sorters
inline constexpr Failure<int> kSortN{1, 99999, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<int> kSortNnz{1, 99998, "** On entry, NNZ = {I16}.\n** Constraint: NNZ >= 0."};
inline constexpr Failure<int, int, int> kSortIrowAnd{
    2, 99997, "** On entry, I = {I16}, IROW(I) = {I16}\n** and N = {I16}.\n"
              "** Constraint: IROW(I) >= 1 and IROW(I) <= N."};
inline constexpr Failure<int, int, int> kSortIcolAnd{
    2, 99996, "** On entry, I = {I16}, ICOL(I) = {I16}\n** and N = {I16}.\n"
              "** Constraint: ICOL(I) >= 1 and ICOL(I) <= N."};
inline constexpr Failure<int, int, int> kSortIrow{2, 99997, kIrowText};
inline constexpr Failure<int, int, int> kSortIcol{2, 99996, kIcolText};
inline constexpr Failure<int, int, int> kSortIcolLowerAnd{
    2, 99996, "** On entry, I = {I16},\n** ICOL(I) = {I16} and IROW(I) = {I16}.\n"
              "** Constraint: ICOL(I) >= 1 and ICOL(I) <= IROW(I)."};
inline constexpr Failure<int, int, int> kSortIcolLower{
    2, 99996, "** On entry, I = {I16}, ICOL(I) = {I16},\n** IROW(I) = {I16}.\n"
              "** Constraint: ICOL(I) >= 1 and ICOL(I) <= IROW(I)."};

inline constexpr Failure<Token> kDupRsf{1, 99995, "** On entry, DUP /= 'R', 'S' or 'F': DUP = '{A1}'."};
inline constexpr Failure<Token> kZerRkf{1, 99994, "** On entry, ZER /= 'R', 'K' or 'F': ZER = '{A1}'."};
inline constexpr Failure<Token> kDupRs{1, 99995, "** On entry, DUP /= 'R' or 'S': DUP = '{A1}'."};
inline constexpr Failure<Token> kZerRk{1, 99994, "** On entry, ZER /= 'R' or 'K': ZER = '{A1}'."};
inline constexpr Failure<Token> kDupConstraint{1, 99995,
                                               "** On entry, DUP = '{A1}'.\n** Constraint: DUP = 'R', 'S' or 'F'."};
inline constexpr Failure<Token> kZerConstraint{1, 99994,
                                               "** On entry, ZER = '{A1}'.\n** Constraint: ZER = 'R', 'K' or 'F'."};

inline constexpr Failure<int, int> kDuplicateFound{
    3, 99993, "** On entry, a duplicate entry has been found in row I and column J:\n** I = {I16}, J = {I16}."};
inline constexpr Failure<int, int> kZeroFound{
    4, 99992, "** On entry, a zero entry has been found in row I and column J:\n** I = {I16}, J = {I16}."};

using F11zafFailures =
    Failures<kSortN, kSortNnz, kSortIrowAnd, kSortIcolAnd, kDupRsf, kZerRkf, kDuplicateFound, kZeroFound>;
using F11zbfFailures = Failures<kSortN, kSortNnz, kSortIrowAnd, kSortIcolLowerAnd, kDupRs, kZerRk>;
using F11znfFailures =
    Failures<kSortN, kSortNnz, kSortIrow, kSortIcol, kDupConstraint, kZerConstraint, kDuplicateFound, kZeroFound>;
using F11zpfFailures = Failures<kSortN, kSortNnz, kSortIrow, kSortIcolLower, kDupConstraint, kZerConstraint,
                                kDuplicateFound, kZeroFound>;

}  // namespace qv::f11
