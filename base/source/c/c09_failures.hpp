// Failures of the one-dimensional and continuous wavelet transforms.
#pragma once
#include "qv/failure.hpp"

namespace qv::c09 {

#define QV_C09_ILLEGAL(NAME) "** On entry, " NAME " had an illegal value."
#define QV_C09_NOINIT(E, C) \
    Failure<> { E, C, "** Either the initialization routine has not been called first\n** or array ICOMM has been corrupted." }
#define QV_C09_TRANS(E, C, T)                                                                                     \
    Failure<> {                                                                                                   \
        E, C, "** Either the initialization routine was called with WTRANS = '" T "'\n** or array ICOMM has been corrupted." \
    }

// c09aaf. The entry finds unknown names (a code of its own: the engine's
// error 1 is a continuous name) and letters (the engine's texts for errors 2
// and 3, which reach the engine only from direct calls of the trace layer).
namespace aa {
inline constexpr Failure<> kName{1, 901, QV_C09_ILLEGAL("WAVNAM")};
inline constexpr Failure<Token> kContinuous{1, 1, "** On entry, WAVNAM not recognised: WAVNAM = '{A16}'."};
inline constexpr Failure<Unshown<int>> kTrans{2, 2, QV_C09_ILLEGAL("WTRANS")};
inline constexpr Failure<Unshown<int>> kMode{3, 3, QV_C09_ILLEGAL("MODE")};
inline constexpr Failure<int> kN{4, 4, "** On entry, N = {I16}.\n** Constraint: N >= 2."};
using Set = Failures<kName, kContinuous, kTrans, kMode, kN>;
}  // namespace aa

// c09abf.
namespace ab {
inline constexpr Failure<Unshown<int>> kName{1, 1, QV_C09_ILLEGAL("WAVNAM")};
inline constexpr Failure<Unshown<int>> kTrans{2, 2, QV_C09_ILLEGAL("WTRANS")};
inline constexpr Failure<Unshown<int>> kMode{3, 3, QV_C09_ILLEGAL("MODE")};
inline constexpr Failure<int> kM{4, 4, "** On entry, M = {I16}.\n** Constraint: M >= 2."};
inline constexpr Failure<int> kN{4, 104, "** On entry, N = {I16}.\n** Constraint: N >= 2."};
using Set = Failures<kName, kTrans, kMode, kM, kN>;
}  // namespace ab

#define QV_C09_NINIT "** On entry, N is inconsistent with the value passed to the\n** initialization routine: N = {I12}, N should be {I12}."
#define QV_C09_LENC1 "** On entry, array dimension LENC not large enough:\n** LENC = {I12} but must be at least {I12}."

// c09caf.
namespace ca {
inline constexpr Failure<int, int> kN{1, 1, QV_C09_NINIT};
inline constexpr Failure<int, int> kLenc{3, 3, QV_C09_LENC1};
inline constexpr auto kInit = QV_C09_NOINIT(6, 106);
inline constexpr auto kMulti = QV_C09_TRANS(6, 206, "M");
using Set = Failures<kN, kLenc, kInit, kMulti>;
}  // namespace ca

// c09cbf.
namespace cb {
inline constexpr Failure<int, int> kLenc{1, 1, QV_C09_LENC1};
inline constexpr Failure<int, int> kN{4, 4, QV_C09_NINIT};
inline constexpr auto kInit = QV_C09_NOINIT(6, 106);
inline constexpr auto kMulti = QV_C09_TRANS(6, 206, "M");
using Set = Failures<kLenc, kN, kInit, kMulti>;
}  // namespace cb

#define QV_C09_LENC2 "** On entry, LENC is set too small: LENC = {I16}.\n** Constraint: LENC >= {I16}."
#define QV_C09_NWL1 "** On entry, NWL = {I16}.\n** Constraint: NWL >= 1."

// c09ccf.
namespace cc {
inline constexpr Failure<int, int> kN{1, 1, QV_C09_NINIT};
inline constexpr Failure<int, int> kLenc{3, 3, QV_C09_LENC2};
inline constexpr Failure<int, int> kNwlMax{5, 105,
                                           "** On entry, NWL is larger than the maximum number of levels returned\n"
                                           "** by the initialization routine: NWL = {I12}, maximum = {I12}."};
inline constexpr Failure<int> kNwlMin{5, 205, QV_C09_NWL1};
inline constexpr auto kInit = QV_C09_NOINIT(7, 107);
inline constexpr auto kSingle = QV_C09_TRANS(7, 207, "S");
using Set = Failures<kN, kLenc, kNwlMax, kNwlMin, kInit, kSingle>;
}  // namespace cc

// c09cdf.
namespace cd {
inline constexpr Failure<int, int> kNwl{1, 1,
                                        "** On entry, NWL is larger than the number of levels computed\n"
                                        "** by the preceding call to C09CCF: NWL = {I12},\n** expected = {I12}."};
inline constexpr Failure<int> kNwlMin{1, 101, QV_C09_NWL1};
inline constexpr Failure<int, int> kLenc{2, 2, QV_C09_LENC2};
inline constexpr Failure<int, int> kN{4, 4,
                                      "** On entry, N is inconsistent with the value passed to the initialization\n"
                                      "** routine: N = {I12}, N should be {I12}."};
inline constexpr auto kInit = QV_C09_NOINIT(6, 106);
inline constexpr auto kSingle = QV_C09_TRANS(6, 206, "S");
using Set = Failures<kNwl, kNwlMin, kLenc, kN, kInit, kSingle>;
}  // namespace cd

// c09baf.
namespace ba {
inline constexpr Failure<> kName{1, 901, QV_C09_ILLEGAL("WAVNAM")};
inline constexpr Failure<Unshown<int>> kDiscrete{1, 1, QV_C09_ILLEGAL("WAVNAM")};
inline constexpr Failure<int> kMorlet{2, 102,
                                      "** On entry, WAVNAM = 'MORLET' and WPARAM = {I12}.\n"
                                      "** Constraint: if WAVNAM = 'MORLET', 5 <= WPARAM <= 20."};
inline constexpr Failure<int> kDgauss{2, 202,
                                      "** On entry, WAVNAM = 'DGAUSS' and WPARAM = {I12}.\n"
                                      "** Constraint: if WAVNAM = 'DGAUSS', 1 <= WPARAM <= 8."};
inline constexpr Failure<int> kN{3, 3, "** On entry, N = {I16}.\n** Constraint: N >= 2."};
inline constexpr Failure<int, int> kScale{4, 4, "** On entry, SCALES({I12}) = {I12}.\n** Constraint: SCALES(i) >= 1."};
inline constexpr Failure<int> kNscal{5, 5, "** On entry, NSCAL = {I16}.\n** Constraint: NSCAL >= 1."};
using Set = Failures<kName, kDiscrete, kMorlet, kDgauss, kN, kScale, kNscal>;
}  // namespace ba

}  // namespace qv::c09
