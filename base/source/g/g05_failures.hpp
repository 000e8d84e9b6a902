// Failures of the base generator routines.
#pragma once
#include "qv/failure.hpp"

namespace qv::g05 {

inline constexpr char kCorrupt[] = "** On entry, STATE vector has been corrupted or not initialized.";

// Initialisers (g05kff, g05kgf).
inline constexpr Failure<int> kGenid{1, 1, "** On entry, GENID = {I16}.\n** Constraint: GENID = 1, 2, 3, 4, 5 or 6."};
inline constexpr Failure<> kSeed{3, 3, "** On entry, invalid SEED."};
inline constexpr Failure<int> kLseed{4, 4, "** On entry, LSEED = {I16}.\n** Constraint: LSEED >= 1."};
inline constexpr Failure<int, int> kLstate{6, 6,
                                           "** On entry, LSTATE = {I16}.\n"
                                           "** Constraint: LSTATE <= 0 or LSTATE >= {I16}."};
inline constexpr Failure<int, int> kLstateNr{4, 4,
                                             "** On entry, LSTATE = {I16}.\n"
                                             "** Constraint: LSTATE <= 0 or LSTATE >= {I16}."};
inline constexpr Failure<> kQuery{-1, -1, ""};
using KffFailures = Failures<kGenid, kSeed, kLseed, kLstate, kQuery>;
using KgfFailures = Failures<kGenid, kSeed, kLstateNr, kQuery>;

// Leap-frog (g05khf).
inline constexpr Failure<int> kLeapN{1, 1, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<int, int> kLeapK{2, 2, "** On entry, K = {I16} and N = {I16}.\n** Constraint: 0 < K <= N."};
inline constexpr Failure<> kLeapCorrupt{3, 3, kCorrupt, 3};
inline constexpr Failure<> kLeapLength{4, 4, kCorrupt, 3};   // LSTATE differs from STATE(1)
inline constexpr Failure<> kLeapAcorn{23, 23, "** On entry, cannot use leap-frog with the base generator defined by STATE.", 4};
using KhfFailures = Failures<kLeapN, kLeapK, kLeapCorrupt, kLeapLength, kLeapAcorn>;

// Skip-ahead (g05kjf, g05kkf).
inline constexpr Failure<int> kSkipN{1, 1, "** On entry, N = {I16}.\n** Constraint: N >= 0."};
inline constexpr Failure<> kSkipCorrupt{2, 2, kCorrupt};
inline constexpr Failure<> kSkipLength{3, 3, kCorrupt, 2};
inline constexpr Failure<> kSkipShortJ{4, 4,
                                       "** On entry, the base generator is Mersenne Twister, but\n"
                                       "** the STATE vector defined on initialization is not large enough\n"
                                       "** to perform a skip ahead. See the initialization routines G05KFF and G05KGF."};
inline constexpr Failure<> kSkipShortK{4, 4,
                                       "** On entry, the STATE vector defined on initialization is not large\n"
                                       "** enough to perform a skip-ahead (applies to Mersenne Twister base generator).\n"
                                       "** See the initialization routines G05KFF and G05KGF."};
using KjfFailures = Failures<kSkipN, kSkipCorrupt, kSkipLength, kSkipShortJ>;
using KkfFailures = Failures<kSkipN, kSkipCorrupt, kSkipLength, kSkipShortK>;

// Uniform variates (g05saf).
inline constexpr Failure<int> kSafN{1, 1, "** On entry, N = {I16}.\n** Constraint: N >= 0."};
inline constexpr Failure<> kSafCorrupt{2, 2, kCorrupt};
inline constexpr Failure<> kSafLength{4, 4, kCorrupt, 2};
using SafFailures = Failures<kSafN, kSafCorrupt, kSafLength>;

// Logical value of the older interface (g05kef).
inline constexpr Failure<double> kProb{1, 99999, "** On entry, P < 0.0 or P > 1.0: P = {E13.5}."};
using KefFailures = Failures<kProb>;

}  // namespace qv::g05
