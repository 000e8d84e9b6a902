// Extents that the packed kernels' trace layers show: the packed array of
// order n holds n(n+1)/2 elements; a selector letter outside those listed
// sets no extent (0), and the engine rejects it afterwards.
#pragma once
#include <algorithm>
#include <climits>
#include <cstring>

#include "f06_l3_trace.hpp"
#include "qv/routine.hpp"

namespace qv::rfp {

inline int packed_len(int n) {
    const long long len = static_cast<long long>(n) * (n + 1) / 2;
    return static_cast<int>(std::clamp<long long>(len, 0, INT_MAX));
}

inline bool letter_in(const qv::ArgView& v, const char* sel, const char* set) {
    const char c = v.c(sel);
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// "A" of the norms: the whole packed array.
inline int packed_n(const qv::ArgView& v) { return packed_len(v.i("N")); }
// "WORK" of the norms: N column sums for the one- and infinity-norms, else 1.
inline int norm_work(const qv::ArgView& v) { return letter_in(v, "NORM", "Oo1Ii") ? std::max(1, v.i("N")) : 1; }
// "A" of the solves: the triangle of order M (SIDE 'L') or N ('R').
inline int solve_packed(const qv::ArgView& v) {
    if (letter_in(v, "SIDE", "Ll")) return std::max(1, packed_len(v.i("M")));
    if (letter_in(v, "SIDE", "Rr")) return std::max(1, packed_len(v.i("N")));
    return 0;
}

}  // namespace qv::rfp
