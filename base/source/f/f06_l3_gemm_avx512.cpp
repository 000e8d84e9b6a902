// The packed double product for AVX-512: 8x12 tiles, one zmm per column, the broadcasts folded into the products.
#include "f06_l3_gemm.hpp"
#pragma GCC target("avx512f,avx512vl")
#include "f06_l3_gemm_tile.hpp"

namespace qv::l3 {

bool gemm_packed_avx512(const GemmArgs<double>& g) {
    return gemm_packed<8, 8, 12>(g.ta, g.tb, g.m, g.n, g.k, g.kb, g.alpha, g.a, g.lda, g.b, g.ldb, g.c, g.ldc);
}

}  // namespace qv::l3
