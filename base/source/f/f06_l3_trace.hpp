// Extents that the level-3 trace layers show for their matrices: the row
// count is the leading dimension clamped at 0; a column count that depends
// on a selector takes max(1, one argument or another) by its letter, and is
// 0 (nothing shown) for any other letter, which the engine then rejects.
#pragma once
#include <algorithm>
#include <cstring>

#include "qv/routine.hpp"

namespace qv::l3 {

inline int cols_by(const qv::ArgView& v, const char* sel, const char* set1, const char* arg1, const char* set2,
                   const char* arg2) {
    const char c = v.c(sel);
    if (c != '\0' && std::strchr(set1, c)) return std::max(1, v.i(arg1));
    if (c != '\0' && std::strchr(set2, c)) return std::max(1, v.i(arg2));
    return 0;
}

inline int cols_max1(const qv::ArgView& v, const char* arg) { return std::max(1, v.i(arg)); }

// The column counts the level-3 kernels show: N columns of B and C; A of
// order M or N by SIDE; op(A) and op(B) of a product by TRANSA and TRANSB;
// A and B of the rank updates by TRANS.
inline int cols_n(const qv::ArgView& v) { return cols_max1(v, "N"); }
inline int cols_side(const qv::ArgView& v) { return cols_by(v, "SIDE", "Ll", "M", "Rr", "N"); }
inline int cols_transa(const qv::ArgView& v) { return cols_by(v, "TRANSA", "Nn", "K", "TtCc", "M"); }
inline int cols_transb(const qv::ArgView& v) { return cols_by(v, "TRANSB", "Nn", "N", "TtCc", "K"); }
inline int cols_trans(const qv::ArgView& v) { return cols_by(v, "TRANS", "Nn", "K", "TtCc", "N"); }

}  // namespace qv::l3
