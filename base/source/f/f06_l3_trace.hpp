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

}  // namespace qv::l3
