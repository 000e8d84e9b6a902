// The trace layers' descriptions of the refinement drivers.
#pragma once
#include <climits>

#include "f/f04_refine_failures.hpp"
#include "qv/routine.hpp"

namespace qv::refine_desc {

using namespace qv::desc;

// B of the Cholesky substitution: IR columns, or one when ALIASING = 1.
inline int cols_b_alias(const qv::ArgView& v) {
    const int ir = v.i("IR");
    return v.i("ALIASING") == 1 ? 1 : (ir < 0 ? 0 : ir);
}

}  // namespace qv::refine_desc
