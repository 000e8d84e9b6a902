// Extents of the rotation arrays of the routines that apply rotations
// K1 to K2 of a sequence to a matrix.
#pragma once
#include <algorithm>

#include "qv/routine.hpp"

namespace qv::rot_desc {

// K2-1 elements (none for K2 < 1).
inline constexpr qv::Extent kK2m1 = qv::ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("K2") - 1, 0); });

// K2-K1 elements; with K1 < 1 that would pass the K2-1 elements the caller
// supplies, so those are shown instead.
inline constexpr qv::Extent kK2K1 = qv::ext::fn(+[](const qv::ArgView& v) {
    const int k1 = v.i("K1"), k2 = v.i("K2");
    return k1 < 1 ? std::max(k2 - 1, 0) : k2 - k1;
});

}  // namespace qv::rot_desc
