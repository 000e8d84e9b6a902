// The descriptions of the matrix printers: the extents their traces show, and one description per storage form and
// argument list over the element type and the routine's name.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>

#include "qorvex/frame.h"
#include "qv/routine.hpp"
#include "x/print_failures.hpp"

namespace qv::print_desc {

namespace ext = qv::ext;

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
                in<T>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"));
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
constexpr auto printer(const char* name, const std::array<Arg, NA>& a, const MessageTable<NM>& m) {
    return Routine{.name = name, .args = a, .messages = m};
}

// Easy forms: the matrix and a title.
template <class T, bool Nout>
constexpr auto full_easy(const char* name) {
    return printer(name, cat(writer_args(), full_args<T>(), args(in<char>("TITLE")), tail_args<Nout>()),
                   qv::print::FullEasyFailures::messages);
}
template <class T>
constexpr auto packed_easy(const char* name) {
    return printer(name, cat(writer_args(), packed_args<T>(), args(in<char>("TITLE")), tail_args<false>()),
                   qv::print::PackedEasyFailures::messages);
}
template <class T>
constexpr auto band_easy(const char* name) {
    return printer(name, cat(writer_args(), band_args<T>(), args(in<char>("TITLE")), tail_args<false>()),
                   qv::print::BandEasyFailures::messages);
}

// Comprehensive forms: the matrix and every layout argument.
template <class T, bool Usefrm, bool Nout>
constexpr auto full_comprehensive(const char* name) {
    constexpr auto a = cat(writer_args(), full_args<T>(), layout_args<Usefrm>(row_labels), tail_args<Nout>());
    if constexpr (Usefrm) return printer(name, a, qv::print::FullComplexFailures::messages);
    else return printer(name, a, qv::print::FullFailures::messages);
}
template <class T, bool Usefrm>
constexpr auto packed_comprehensive(const char* name) {
    constexpr auto a = cat(writer_args(), packed_args<T>(), layout_args<Usefrm>(row_labels_n), tail_args<false>());
    if constexpr (Usefrm) return printer(name, a, qv::print::PackedComplexFailures::messages);
    else return printer(name, a, qv::print::PackedFailures::messages);
}
template <class T, bool Usefrm>
constexpr auto band_comprehensive(const char* name) {
    constexpr auto a = cat(writer_args(), band_args<T>(), layout_args<Usefrm>(row_labels), tail_args<false>());
    if constexpr (Usefrm) return printer(name, a, qv::print::BandComplexFailures::messages);
    else return printer(name, a, qv::print::BandFailures::messages);
}

}  // namespace qv::print_desc
