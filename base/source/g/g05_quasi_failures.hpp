// Failures of the quasi-random routines.
#pragma once
#include "qv/failure.hpp"

namespace qv::g05q {

using qv::Failure;
using qv::Failures;
using qv::Unshown;

inline constexpr char kIrefCorrupt[] = "** On entry, IREF has either not been initialized or has been corrupted.";
inline constexpr char kStateCorrupt[] = "** On entry, STATE vector has been corrupted or not initialized.";

// What the per-kind initialisers and generators record; the calling entry
// words it.
namespace inner {
inline constexpr Failure<int> kStype{1, 1, "STYPE {I16}"};
inline constexpr Failure<int, int> kIdim{2, 2, "IDIM {I10} {I10}"};
inline constexpr Failure<int, int> kLiref{4, 4, "LIREF {I10} {I10}"};
inline constexpr Failure<int, int> kIskip{5, 5, "ISKIP {I10} {I10}"};
inline constexpr Failure<int, int> kCalls{21, 21, "N {I15} {I15}"};
inline constexpr Failure<> kState{8, 8, "STATE"};
using Set = Failures<kStype, kIdim, kLiref, kIskip, kCalls, kState>;
}  // namespace inner

// Initialisation (g05ylf).
namespace yl {
inline constexpr Failure<int> kGenid{1, 1, "** On entry, GENID = {I16}.\n** Constraint: GENID = 1, 2, 3 or 4."};
inline constexpr Failure<int, int> kIdim{2, 2, "** On entry, IDIM = {I10}.\n** Constraint: 1 <= IDIM <= {I10}."};
inline constexpr Failure<int, int> kLiref{4, 4,
                                          "** On entry, LIREF is too small: LIREF = {I10},\n"
                                          "** minimum length is {I10}."};
inline constexpr Failure<int, int> kIskip{5, 5,
                                          "** On entry, ISKIP < 0 or ISKIP is too large: ISKIP = {I10},\n"
                                          "** maximum value is {I10}."};
using Set = Failures<kGenid, kIdim, kLiref, kIskip>;
}  // namespace yl

// Point generation (g05ymf).
namespace ym {
inline constexpr Failure<int> kN{1, 1, "** On entry, N = {I16}.\n** Constraint: N >= 0.", 1};
inline constexpr Failure<int, int> kCalls{21, 21,
                                          "** On entry, value of N would result in too many calls to the generator:\n"
                                          "** N = {I15}, generator has previously been called {I15}\n"
                                          "** times.",
                                          1};
inline constexpr Failure<int> kRcord{2, 2, "** On entry, RCORD = {I16}.\n** Constraint: RCORD = 1 or 2.", 2};
inline constexpr Failure<int, int> kLdCol{3, 3,
                                          "** On entry, LDQUAS = {I15}, idim = {I15}.\n"
                                          "** Constraint: if RCORD = 1, LDQUAS >= idim.",
                                          4};
inline constexpr Failure<int, int> kLdRow{31, 31,
                                          "** On entry, LDQUAS = {I15} and N = {I15}.\n"
                                          "** Constraint: if RCORD = 2, LDQUAS >= N.",
                                          4};
inline constexpr Failure<> kKind{4, 4, kIrefCorrupt, 5};
inline constexpr Failure<Unshown<int>> kIdim{5, 5, kIrefCorrupt, 5};
inline constexpr Failure<Unshown<int>> kLiref{6, 6, kIrefCorrupt, 5};
using Set = Failures<kN, kCalls, kRcord, kLdCol, kLdRow, kKind, kIdim, kLiref>;
}  // namespace ym

// Scrambled initialisation (g05ynf).
namespace yn {
inline constexpr Failure<int, int> kGenid{10, 10, "** On entry, GENID = {I16}.\n** Constraint: 1 <= GENID <= {I5}.",
                                          1};
inline constexpr Failure<int> kStype{1, 1, "** On entry, STYPE = {I16}.\n** Constraint: 0 <= STYPE <= 3.", 2};
inline constexpr Failure<int, int> kIdim{2, 2, "** On entry, IDIM = {I10}.\n** Constraint: 1 <= IDIM <= {I10}.", 3};
inline constexpr Failure<int, Unshown<int>> kLiref{4, 4,
                                                   "** On entry, LIREF = {I10}.\n** Constraint: LIREF >= 32*IDIM+7.",
                                                   5};
inline constexpr Failure<int, Unshown<int>> kIskip{5, 5,
                                                   "** On entry, ISKIP = {I10}.\n** Constraint: 0 <= ISKIP <= 2**30.",
                                                   6};
inline constexpr Failure<> kStateShort{7, 7, kStateCorrupt, 8};
inline constexpr Failure<> kStateBad{8, 8, kStateCorrupt, 8};
using Set = Failures<kGenid, kStype, kIdim, kLiref, kIskip, kStateShort, kStateBad>;
}  // namespace yn

// Older interface (g05ycf to g05yhf).
namespace old {
inline constexpr Failure<int, Unshown<int>> kYcIdim{2, 2,
                                                    "** On entry, IDIM = {I16}.\n"
                                                    "** Constraint: IDIM >= 1 and IDIM <= 40.",
                                                    1};
using YcSet = Failures<kYcIdim>;
inline constexpr Failure<> kYdInit{4, 4, "** Incorrect initialization -- use G05YCF.", 1};
inline constexpr Failure<Unshown<int>, Unshown<int>> kYdCalls{21, 21, "** Too many calls to generator.", 2};
using YdSet = Failures<kYdInit, kYdCalls>;
inline constexpr Failure<int> kYeIdim{1, 1, "** On entry, IDIM = {I10}.\n** Constraint: (IDIM >= 1) and (IDIM <= 40)."};
inline constexpr Failure<int> kYeIskip{2, 2, "** On entry, ISKIP too large: ISKIP = {I15}."};
using YeSet = Failures<kYeIdim, kYeIskip>;
inline constexpr Failure<> kYfInit{4, 4, "** Incorrect initialization -- use G05YEF.", 1};
inline constexpr Failure<Unshown<int>, Unshown<int>> kYfCalls{21, 21, "** Too many calls to generator.", 2};
using YfSet = Failures<kYfInit, kYfCalls>;
inline constexpr Failure<Unshown<int>, Unshown<int>> kYgIdim{2, 2, "** On entry, (IDIM < 1) or (IDIM > 40).", 1};
inline constexpr Failure<int> kYgIskip{5, 5, "** On entry, ISKIP is too large: ISKIP = {I10}.", 2};
using YgSet = Failures<kYgIdim, kYgIskip>;
inline constexpr Failure<> kYhInit{4, 4, "** Incorrect initialization -- use G05YGF.", 1};
inline constexpr Failure<int, Unshown<int>> kYhCalls{21, 21, "** Too many calls to generator - {I12}.", 2};
using YhSet = Failures<kYhInit, kYhCalls>;
}  // namespace old

// Quasi-random normal and log-normal variates (g05yjf, g05ykf).
namespace yj {
inline constexpr Failure<int> kN{1, 1, "** On entry, N = {I16}.\n** Constraint: N >= 0.", 2};
inline constexpr Failure<int, double> kStdJ{2, 2, "** On entry, STD({I4}) = {E13.5}.\n** Constraint: STD(i) >= 0.0.",
                                            3};
inline constexpr Failure<int, double> kStdK{2, 2, "** On entry, STD({I4}) = {E13.5}.\n** Constraint: STD(i) >= 0.",
                                            3};
inline constexpr Failure<int, double, double> kMean{3, 3,
                                                    "** On entry, at least one element of XMEAN is too large,\n"
                                                    "** XMEAN({I5}) = {E12.5}.\n"
                                                    "** Constraint: abs(XMEAN(i)) <= {E12.5}.",
                                                    5};
inline constexpr Failure<> kKind{4, 4, kIrefCorrupt, 1};
inline constexpr Failure<Unshown<int>> kIdim{5, 5, kIrefCorrupt, 1};
inline constexpr Failure<Unshown<int>> kLiref{6, 6, kIrefCorrupt, 1};
inline constexpr Failure<Unshown<int>, Unshown<int>> kCalls{21, 21, "** There have been too many calls to the generator.",
                                                            4};
// Layout checks: the entries never fail them, so they keep the library's
// unexpected-error message.
inline constexpr Failure<int> kSorder{8, 8, "SORDER {I16}"};
inline constexpr Failure<int, int> kLd1{9, 9, "LDQUAS {I16} {I16}"};
inline constexpr Failure<int, int> kTd1{10, 10, "TDQUAS {I16} {I16}"};
inline constexpr Failure<int, int> kLd2{91, 91, "LDQUAS {I16} {I16}"};
inline constexpr Failure<int, int> kTd2{101, 101, "TDQUAS {I16} {I16}"};
using Engine = Failures<kN, kStdJ, kMean, kKind, kIdim, kLiref, kCalls, kSorder, kLd1, kTd1, kLd2, kTd2>;
using JSet = Failures<kN, kStdJ, kKind, kIdim, kLiref, kCalls>;
using KSet = Failures<kN, kStdK, kMean, kKind, kIdim, kLiref, kCalls>;
}  // namespace yj

}  // namespace qv::g05q
