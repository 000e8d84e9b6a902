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

// ---- two-dimensional transforms ----------------------------------------------
#define QV_C09_NOINIT2(E, C) \
    Failure<> { E, C, "** Either the initialization routine has not been called first\n** or ICOMM has been corrupted." }
#define QV_C09_TRANS2(E, C, T) \
    Failure<> { E, C, "** Either the initialization routine was called with WTRANS = '" T "'\n** or ICOMM has been corrupted." }
#define QV_C09_SAME(D) "** On entry, " D " = {I12}.\n** Constraint: " D " = {I12}, the value of " D " on initialization (see C09ABF)."
#define QV_C09_LDC(D) "** On entry, " D " = {I12}.\n** Constraint: " D " >= {I12}, the number of wavelet coefficients in the\n** first dimension."
#define QV_C09_LD(D, X) "** On entry, " D " = {I12} and " X " = {I12}.\n** Constraint: " D " >= " X "."
#define QV_C09_NWL2 "** On entry, NWL = {I12}.\n** Constraint: NWL >= 1."

// c09eaf.
namespace ea {
inline constexpr Failure<int, int> kN{1, 101, QV_C09_SAME("N")};
inline constexpr Failure<int, int> kM{1, 201, QV_C09_SAME("M")};
inline constexpr Failure<int, int> kLda{2, 2, QV_C09_LD("LDA", "M")};
inline constexpr Failure<int, int> kLdca{3, 103, QV_C09_LDC("LDCA")};
inline constexpr Failure<int, int> kLdch{3, 203, QV_C09_LDC("LDCH")};
inline constexpr Failure<int, int> kLdcv{3, 303, QV_C09_LDC("LDCV")};
inline constexpr Failure<int, int> kLdcd{3, 403, QV_C09_LDC("LDCD")};
inline constexpr auto kInit = QV_C09_NOINIT2(6, 106);
inline constexpr auto kMulti = QV_C09_TRANS2(6, 206, "M");
using Set = Failures<kN, kM, kLda, kLdca, kLdch, kLdcv, kLdcd, kInit, kMulti>;
}  // namespace ea

// c09ebf.
namespace eb {
inline constexpr Failure<int, int> kLdca{1, 101, QV_C09_LDC("LDCA")};
inline constexpr Failure<int, int> kLdch{1, 201, QV_C09_LDC("LDCH")};
inline constexpr Failure<int, int> kLdcv{1, 301, QV_C09_LDC("LDCV")};
inline constexpr Failure<int, int> kLdcd{1, 401, QV_C09_LDC("LDCD")};
inline constexpr Failure<int, int> kLdb{2, 2, QV_C09_LD("LDB", "M")};
inline constexpr Failure<int, int> kN{4, 104, QV_C09_SAME("N")};
inline constexpr Failure<int, int> kM{4, 204, QV_C09_SAME("M")};
inline constexpr auto kInit = QV_C09_NOINIT2(6, 106);
inline constexpr auto kMulti = QV_C09_TRANS2(6, 206, "M");
using Set = Failures<kLdca, kLdch, kLdcv, kLdcd, kLdb, kN, kM, kInit, kMulti>;
}  // namespace eb

// c09ecf. T is formed in 64 bits; the record carries its true value.
namespace ec {
inline constexpr Failure<int, int> kN{1, 101, QV_C09_SAME("N")};
inline constexpr Failure<int, int> kM{1, 201, QV_C09_SAME("M")};
inline constexpr Failure<int, int> kLda{2, 2, QV_C09_LD("LDA", "M")};
inline constexpr Failure<int, long long> kLenc{3, 3,
                                               "** On entry, LENC = {I12}.\n"
                                               "** Constraint: LENC >= {I12}, the total number of coefficents to be\n"
                                               "** generated."};
inline constexpr Failure<int, int> kNwlMax{5, 105,
                                           "** On entry, NWL = {I12} and NWL = {I12} in C09ABF.\n"
                                           "** Constraint: NWL <= NWL in C09ABF."};
inline constexpr Failure<int> kNwlMin{5, 205, QV_C09_NWL2};
inline constexpr auto kInit = QV_C09_NOINIT2(7, 107);
inline constexpr auto kSingle = QV_C09_TRANS2(7, 207, "S");
using Set = Failures<kN, kM, kLda, kLenc, kNwlMax, kNwlMin, kInit, kSingle>;
}  // namespace ec

// c09edf. U is formed in 64 bits.
namespace ed {
inline constexpr Failure<int, int> kNwl{1, 1, "** On entry, NWL = {I12} and n_fwd = {I12}.\n** Constraint: NWL <= n_fwd."};
inline constexpr Failure<int> kNwlMin{1, 101, QV_C09_NWL2};
inline constexpr Failure<int, int> kLdb{2, 2, QV_C09_LD("LDB", "M")};
inline constexpr Failure<int, long long> kLenc{3, 3,
                                               "** On entry, LENC = {I12}.\n"
                                               "** Constraint: LENC >= {I12}, the total number of coefficients generated\n"
                                               "** by the preceding call to C09ECF."};
inline constexpr Failure<int, int> kN{4, 104,
                                      "** On entry, N = {I12}.\n"
                                      "** Constraint: N >= {I12}, the number of coefficients in the second\n"
                                      "** dimension at the required level of reconstruction."};
inline constexpr Failure<int, int> kM{4, 204,
                                      "** On entry, M = {I12}.\n"
                                      "** Constraint: M >= {I12}, the number of coefficients in the first\n"
                                      "** dimension at the required level of reconstruction."};
inline constexpr auto kInit = QV_C09_NOINIT2(6, 106);
inline constexpr auto kSingle = QV_C09_TRANS2(6, 206, "S");
using Set = Failures<kNwl, kNwlMin, kLdb, kLenc, kN, kM, kInit, kSingle>;
}  // namespace ed

}  // namespace qv::c09
