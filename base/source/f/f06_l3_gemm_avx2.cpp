// The packed double product for AVX2: 8x6 tiles, twelve ymm sums.
#include "f06_l3_gemm.hpp"
#pragma GCC target("avx2")
#include "f06_l3_gemm_tile.hpp"

namespace qv::l3 {

bool gemm_packed_avx2(const GemmArgs<double>& g) {
    return gemm_packed<4, 8, 6>(g.ta, g.tb, g.m, g.n, g.k, g.kb, g.alpha, g.a, g.lda, g.b, g.ldb, g.c, g.ldc);
}

}  // namespace qv::l3
