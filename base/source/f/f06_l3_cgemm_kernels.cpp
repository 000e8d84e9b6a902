// The complex product's paths, chosen by the same instruction-set switch as
// the double product's (gemm_isa). Every path gives the bits of cgemm_plain.
#include <cstdlib>

#include "f06_l3_gemm.hpp"

namespace qv::l3 {
namespace {

// Below this many complex multiplications packing costs more than it saves.
constexpr long kCPackedFrom = 12 * 12 * 12;

}  // namespace

void cgemm_product(const GemmArgs<cplx>& g) {
    if (static_cast<long>(g.m) * g.n * g.k < kCPackedFrom) return cgemm_plain(g);
    bool (*p)(const CgemmPanel&) = cgemm_packed_baseline;
    switch (gemm_isa()) {
        case Isa::Avx512: p = cgemm_packed_avx512; break;
        case Isa::Avx2: p = cgemm_packed_avx2; break;
        case Isa::Baseline: break;
    }
    CgemmPanel pg{g.ta, g.tb, g.conj_a, g.conj_b, g.m, g.n, g.k, g.alpha, g.a, g.lda, g.b, g.ldb, g.c, g.ldc};
    if (!g.ta) {
        if (!p(pg)) cgemm_plain(g);   // no memory for the panels
        return;
    }
    // Transposed A: the sums start at +0 in their own matrix and meet
    // alpha and beta·C at the end.
    const std::size_t cells = static_cast<std::size_t>(g.m) * static_cast<std::size_t>(g.n);
    cplx* sums = static_cast<cplx*>(std::calloc(cells, sizeof(cplx)));
    pg.acc = sums;
    pg.ldacc = g.m;
    if (!sums || !p(pg)) {
        std::free(sums);
        return cgemm_plain(g);
    }
    const bool beta0 = is_zero(g.beta);
    for (long j = 0; j < g.n; ++j) {
        cplx* cj = g.c + j * g.ldc;
        const cplx* sj = sums + j * g.m;
        for (long i = 0; i < g.m; ++i) cj[i] = beta0 ? mul(g.alpha, sj[i]) : mul(g.alpha, sj[i]) + mul(g.beta, cj[i]);
    }
    std::free(sums);
}

}  // namespace qv::l3
