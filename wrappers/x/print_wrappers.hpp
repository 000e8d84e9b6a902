// Shared by the descriptions of the matrix printers: message texts and the
// extents their traces show.
#pragma once
#include <algorithm>

#include "qorvex.h"
#include "qv/routine.hpp"

namespace qv::print_desc {

namespace ext = qv::ext;

inline constexpr const char* kMatrix = "** On entry, MATRIX is not valid: MATRIX = '{A1}'.";
inline constexpr const char* kMatrixDiag =
    "** On entry, MATRIX = '{A1}', but DIAG is not valid:\n** DIAG = '{A1}'.";
inline constexpr const char* kMLda = "** On entry, M = {I16} and LDA = {I16}.\n** Constraint: M <= LDA.";
inline constexpr const char* kUplo = "** On entry, UPLO is not valid: UPLO = '{A1}'.";
inline constexpr const char* kDiag = "** On entry, DIAG is not valid: DIAG = '{A1}'.";
inline constexpr const char* kKl = "** On entry, KL = {I16}.\n** Constraint: KL >= 0.";
inline constexpr const char* kKu = "** On entry, KU = {I16}.\n** Constraint: KU >= 0.";
inline constexpr const char* kBandLda = "** On entry, LDA < KL+KU+1: LDA = {I16},\n** KL = {I16}, KU = {I16}.";
inline constexpr const char* kUsefrm = "** On entry, invalid USEFRM: USEFRM = '{A1}'.";
inline constexpr const char* kFormat = "** The string '{A16}' has not been recognized as a valid format.";
inline constexpr const char* kLabels =
    "** On entry, either LABROW or LABCOL is not valid:\n** LABROW = '{A1}', LABCOL = '{A1}'.";
inline constexpr const char* kNarrow =
    "** On entry, NCOLS-INDENT is not wide enough to hold at least one matrix\n"
    "** column: NCOLS = {I16}, INDENT = {I16}.";

// Labels are traced as M (or N) strings when they are in use, else as one.
inline int row_labels(const ArgView& v) {
    const char k = v.c("LABROW");
    return (k == 'C' || k == 'c') ? v.i("M") : 1;
}
inline int row_labels_n(const ArgView& v) {
    const char k = v.c("LABROW");
    return (k == 'C' || k == 'c') ? v.i("N") : 1;
}
inline int col_labels(const ArgView& v) {
    const char k = v.c("LABCOL");
    return (k == 'C' || k == 'c') ? v.i("N") : 1;
}
inline int cols_at_least_1(const ArgView& v) { return std::max(v.i("N"), 1); }
inline int packed_len(const ArgView& v) {
    const long long n = v.i("N");
    return static_cast<int>(std::max(n * (n + 1) / 2, 1LL));
}
inline int band_cols(const ArgView& v) {
    const long long c = std::min<long long>(v.i("N"), static_cast<long long>(v.i("M")) + v.i("KU"));
    return static_cast<int>(std::max(c, 1LL));
}

// The advisory unit, read through its trace layer so a trace shows the request.
inline int advisory_unit() {
    const int get = 0;
    int nadv = 6;
    x04abft_(&get, &nadv);
    return nadv;
}

}  // namespace qv::print_desc
