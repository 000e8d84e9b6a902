// The packed complex product for AVX2: 4x4 tiles, sixteen ymm accumulators.
#include <complex>
#include <cstddef>

#include "f06_l3_gemm.hpp"
#pragma GCC target("avx2")
#include "f06_l3_cgemm_tile.hpp"

namespace qv::l3 {

bool cgemm_packed_avx2(const CgemmPanel& g) { return cgemm_packed<4, 4, 4>(g); }

}  // namespace qv::l3
