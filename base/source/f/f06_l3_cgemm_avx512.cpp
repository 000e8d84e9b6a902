// The packed complex product for AVX-512: 8x6 tiles on 256-bit vectors, whose
// 32 registers hold the 24 accumulators (faster here than 512-bit vectors).
#include <complex>
#include <cstddef>

#include "f06_l3_gemm.hpp"
#pragma GCC target("avx512f,avx512vl")
#include "f06_l3_cgemm_tile.hpp"

namespace qv::l3 {

bool cgemm_packed_avx512(const CgemmPanel& g) { return cgemm_packed<4, 8, 6>(g); }

}  // namespace qv::l3
