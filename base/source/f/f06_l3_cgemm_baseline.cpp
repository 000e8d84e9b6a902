// The packed complex product for x86-64 baseline (SSE2): 4x4 tiles.
#include <complex>
#include <cstddef>

#include "f06_l3_gemm.hpp"

#include "f06_l3_cgemm_tile.hpp"

namespace qv::l3 {

bool cgemm_packed_baseline(const CgemmPanel& g) { return cgemm_packed<2, 4, 4>(g); }

}  // namespace qv::l3
