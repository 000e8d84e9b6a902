// The packed complex product for AVX-512: 8x6 tiles on 256-bit vectors, whose
// 32 registers hold the 24 accumulators without spilling, panels 128 deep
// and 480 rows (measured fastest here, ahead of 512-bit vectors and of
// larger tiles that spill).
#include <complex>
#include <cstddef>

#include "f06_l3_gemm.hpp"
#pragma GCC target("avx512f,avx512vl")
#include "f06_l3_cgemm_tile.hpp"

namespace qv::l3 {

bool cgemm_packed_avx512(const CgemmPanel& g) { return cgemm_packed<4, 8, 6, 128, 480>(g); }

}  // namespace qv::l3
