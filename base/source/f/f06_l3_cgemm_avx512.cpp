// The packed complex product for AVX-512: 8x8 tiles, sixteen zmm accumulators.
#include <complex>
#include <cstddef>

#include "f06_l3_gemm.hpp"
#pragma GCC target("avx512f,avx512vl,avx512dq")
#include "f06_l3_cgemm_tile.hpp"

namespace qv::l3 {

bool cgemm_packed_avx512(const CgemmPanel& g) { return cgemm_packed<8, 8, 8>(g); }

}  // namespace qv::l3
