// The descriptions of the matrix printers: message texts and tables, the
// extents their traces show, and one description per storage form and
// argument list over the element type and the routine's name.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>

#include "qorvex/frame.h"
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

// The messages of the easy forms, by storage.
inline constexpr auto kFullEasyMessages = std::to_array<qv::Message>(
    {{1, 99999, kMatrix}, {2, 99997, kMatrixDiag}, {3, 99998, kMLda}});
inline constexpr auto kPackedEasyMessages = std::to_array<qv::Message>({{1, 99999, kUplo}, {2, 99998, kDiag}});
inline constexpr auto kBandEasyMessages = std::to_array<qv::Message>(
    {{1, 99999, kKl}, {2, 99998, kKu}, {3, 99997, kBandLda}});

// The messages of the comprehensive forms, by storage, without and with
// USEFRM (which renumbers the ones after it). The full and band forms with
// USEFRM add the same messages to those of their easy forms.
inline constexpr auto kUsefrmLayoutMessages = std::to_array<qv::Message>(
    {{4, 99995, kUsefrm}, {5, 99994, kFormat}, {6, 99993, kFormat}, {7, 99996, kLabels}, {8, 99992, kNarrow}});
inline constexpr auto kFullMessages = qv::desc::cat(
    kFullEasyMessages,
    std::to_array<qv::Message>({{4, 99995, kFormat}, {5, 99994, kFormat}, {6, 99996, kLabels}, {7, 99993, kNarrow}}));
inline constexpr auto kFullUsefrmMessages = qv::desc::cat(kFullEasyMessages, kUsefrmLayoutMessages);
inline constexpr auto kPackedMessages = qv::desc::cat(
    kPackedEasyMessages,
    std::to_array<qv::Message>({{3, 99996, kFormat}, {4, 99995, kFormat}, {5, 99997, kLabels}, {6, 99994, kNarrow}}));
inline constexpr auto kPackedUsefrmMessages = qv::desc::cat(
    kPackedEasyMessages,
    std::to_array<qv::Message>(
        {{3, 99996, kUsefrm}, {4, 99995, kFormat}, {5, 99994, kFormat}, {6, 99997, kLabels}, {7, 99993, kNarrow}}));
inline constexpr auto kBandMessages = std::to_array<qv::Message>({{1, 99999, kKl}, {2, 99998, kKu},
                                                                  {3, 99996, kBandLda}, {4, 99995, kFormat},
                                                                  {5, 99994, kFormat}, {6, 99997, kLabels},
                                                                  {7, 99993, kNarrow}});
inline constexpr auto kBandUsefrmMessages = qv::desc::cat(kBandEasyMessages, kUsefrmLayoutMessages);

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
// The stored triangle, at least one element; a negative order stores none
// (N(N+1)/2 would be positive again from N = -2 on).
inline int packed_len(const ArgView& v) {
    const long long n = std::max(v.i("N"), 0);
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

// ------------------------------------------------------------ descriptions

using namespace qv::desc;

// SORDER and the line writer lead every printer's list.
constexpr auto writer_args() { return args(sorder(), proc("WRITER"), hook("WRITER_HOOK")); }

// The matrix: full, packed triangular or band storage.
template <class T>
constexpr auto full_args() {
    return args(in<char>("MATRIX"), in<char>("DIAG"), in<int>("M"), in<int>("N"),
                in<T>("A", ext::max0("LDA"), ext::fn(cols_at_least_1)), in<int>("LDA"));
}
template <class T>
constexpr auto packed_args() {
    return args(in<char>("UPLO"), in<char>("DIAG"), in<int>("N"), in<T>("A", ext::fn(packed_len)));
}
template <class T>
constexpr auto band_args() {
    return args(in<int>("M"), in<int>("N"), in<int>("KL"), in<int>("KU"),
                in<T>("A", ext::max0("LDA"), ext::fn(band_cols)), in<int>("LDA"));
}

// The layout of the comprehensive forms, from USEFRM (complex ones) to INDENT.
template <bool Usefrm>
constexpr auto layout_args(int (*rlabs)(const ArgView&)) {
    return cat(opt<Usefrm>(in<char>("USEFRM")),
               args(in<char>("FORM"), in<char>("TITLE"), in<char>("LABROW"), in<char>("RLABS", ext::fn(rlabs)),
                    in<char>("LABCOL"), in<char>("CLABS", ext::fn(col_labels)), in<int>("NCOLS"), in<int>("INDENT")));
}

// NOUT where the entry passes the advisory unit, then ERRBUF and IFAIL.
template <bool Nout>
constexpr auto tail_args() {
    return cat(opt<Nout>(in<int>("NOUT")), args(errbuf(), ifail()));
}

template <std::size_t NA, std::size_t NM>
constexpr auto printer(const char* name, const std::array<Arg, NA>& a, const std::array<Message, NM>& m) {
    return Routine{.name = name, .args = a, .messages = m};
}

// Easy forms: the matrix and a title.
template <class T, bool Nout>
constexpr auto full_easy(const char* name) {
    return printer(name, cat(writer_args(), full_args<T>(), args(in<char>("TITLE")), tail_args<Nout>()),
                   kFullEasyMessages);
}
template <class T>
constexpr auto packed_easy(const char* name) {
    return printer(name, cat(writer_args(), packed_args<T>(), args(in<char>("TITLE")), tail_args<false>()),
                   kPackedEasyMessages);
}
template <class T>
constexpr auto band_easy(const char* name) {
    return printer(name, cat(writer_args(), band_args<T>(), args(in<char>("TITLE")), tail_args<false>()),
                   kBandEasyMessages);
}

// Comprehensive forms: the matrix and every layout argument.
template <class T, bool Usefrm, bool Nout>
constexpr auto full_comprehensive(const char* name) {
    constexpr auto a = cat(writer_args(), full_args<T>(), layout_args<Usefrm>(row_labels), tail_args<Nout>());
    if constexpr (Usefrm) return printer(name, a, kFullUsefrmMessages);
    else return printer(name, a, kFullMessages);
}
template <class T, bool Usefrm>
constexpr auto packed_comprehensive(const char* name) {
    constexpr auto a = cat(writer_args(), packed_args<T>(), layout_args<Usefrm>(row_labels_n), tail_args<false>());
    if constexpr (Usefrm) return printer(name, a, kPackedUsefrmMessages);
    else return printer(name, a, kPackedMessages);
}
template <class T, bool Usefrm>
constexpr auto band_comprehensive(const char* name) {
    constexpr auto a = cat(writer_args(), band_args<T>(), layout_args<Usefrm>(row_labels), tail_args<false>());
    if constexpr (Usefrm) return printer(name, a, kBandUsefrmMessages);
    else return printer(name, a, kBandMessages);
}

}  // namespace qv::print_desc
