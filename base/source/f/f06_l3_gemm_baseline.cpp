// The packed double product for x86-64 baseline (SSE2): 4x4 tiles.
#include "f06_l3_gemm.hpp"
#include "f06_l3_gemm_tile.hpp"

namespace qv::l3 {

bool gemm_packed_baseline(const GemmArgs<double>& g) {
    return gemm_packed<2, 4, 4>(g.ta, g.tb, g.m, g.n, g.k, g.kb, g.alpha, g.a, g.lda, g.b, g.ldb, g.c, g.ldc);
}

}  // namespace qv::l3
