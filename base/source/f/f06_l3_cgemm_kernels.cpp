// The complex product's paths, chosen by the one ISA switch (qv/isa.hpp),
// as the double product's are. Every path gives the bits of cgemm_plain.
#include <algorithm>
#include <cstdlib>

#include "f06_l3_gemm.hpp"
#include "qv/isa.hpp"

namespace qv::l3 {
namespace {

// Below this many complex multiplications packing costs more than it saves.
constexpr long kCPackedFrom = 12 * 12 * 12;

}  // namespace

void cgemm_pack_a(const CgemmPanel& g, int MR, long i0, long mc, long l0, long kc, double* buf) {
    for (long s = 0; s < mc; s += MR) {
        const long mr = std::min<long>(MR, mc - s);
        double* out = buf + 2 * s * kc;
        for (long l = 0; l < kc; ++l) {
            double* o = out + 2 * l * MR;
            if (!g.ta) {
                const cplx* col = g.a + (i0 + s) + (l0 + l) * g.lda;
                for (long r = 0; r < mr; ++r) {
                    o[r] = col[r].real();
                    o[MR + r] = col[r].imag();
                }
            } else {
                for (long r = 0; r < mr; ++r) {
                    const cplx x = g.a[(l0 + l) + (i0 + s + r) * g.lda];
                    o[r] = x.real();
                    o[MR + r] = g.conj_a ? -x.imag() : x.imag();
                }
            }
            for (long r = mr; r < MR; ++r) o[r] = o[MR + r] = 0.0;
        }
    }
}

void cgemm_pack_b(const CgemmPanel& g, int NR, long l0, long kc, long j0, long nc, double* buf, unsigned char* z,
                  unsigned char* masked) {
    for (long s = 0; s < nc; s += NR) {
        const long nr = std::min<long>(NR, nc - s);
        double* out = buf + 2 * s * kc;
        unsigned char* zo = z + s * kc;
        bool any = false;
        for (long l = 0; l < kc; ++l) {
            for (long c = 0; c < NR; ++c) {
                cplx e(0.0, 0.0);
                bool skip = true;
                if (c < nr) {
                    const long li = l0 + l, jj = j0 + s + c;
                    e = g.tb ? g.b[jj + li * g.ldb] : g.b[li + jj * g.ldb];
                    skip = false;
                    if (!g.ta) {
                        skip = is_zero(e);
                        e = mul(g.alpha, conj_if(g.conj_b, e));
                    } else {
                        e = conj_if(g.conj_b, e);
                    }
                    any = any || skip;
                }
                out[2 * (l * NR + c)] = e.real();
                out[2 * (l * NR + c) + 1] = e.imag();
                zo[l * NR + c] = skip ? 1 : 0;
            }
        }
        masked[s / NR] = any ? 1 : 0;
    }
}

void cgemm_product(const GemmArgs<cplx>& g) {
    if (static_cast<long>(g.m) * g.n * g.k < kCPackedFrom) return cgemm_plain(g);
    bool (*p)(const CgemmPanel&) = cgemm_packed_baseline;
    switch (qv::current_isa()) {
        case qv::Isa::Avx512: p = cgemm_packed_avx512; break;
        case qv::Isa::Avx2: p = cgemm_packed_avx2; break;
        default: break;
    }
    CgemmPanel pg{g.ta, g.tb, g.conj_a, g.conj_b, g.m, g.n, g.k, g.alpha, g.a, g.lda, g.b, g.ldb, g.c, g.ldc};
    if (!g.ta) {
        if (!p(pg)) cgemm_plain(g);   // no memory for the panels
        return;
    }
    // Transposed A: the sums start at +0 in their own matrix and meet
    // alpha and beta·C at the end. With beta = 0 the old C is never read, so
    // C itself holds the sums.
    const bool beta0 = is_zero(g.beta);
    const std::size_t cells = static_cast<std::size_t>(g.m) * static_cast<std::size_t>(g.n);
    cplx* sums = nullptr;
    if (beta0) {
        for (long j = 0; j < g.n; ++j) std::fill(g.c + j * g.ldc, g.c + j * g.ldc + g.m, cplx(0.0, 0.0));
    } else {
        sums = static_cast<cplx*>(std::calloc(cells, sizeof(cplx)));
        if (!sums) return cgemm_plain(g);
        pg.acc = sums;
        pg.ldacc = g.m;
    }
    if (!p(pg)) {
        std::free(sums);
        return cgemm_plain(g);   // C, if it held sums, is rewritten whole
    }
    for (long j = 0; j < g.n; ++j) {
        cplx* cj = g.c + j * g.ldc;
        const cplx* sj = sums ? sums + j * g.m : cj;
        for (long i = 0; i < g.m; ++i) cj[i] = beta0 ? mul(g.alpha, sj[i]) : mul(g.alpha, sj[i]) + mul(g.beta, cj[i]);
    }
    std::free(sums);
}

}  // namespace qv::l3
