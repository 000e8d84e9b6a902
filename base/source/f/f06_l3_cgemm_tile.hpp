// The packed, register-blocked complex product, written once over the SIMD
// width; each instruction-set file includes it after its `#pragma GCC
// target` line, so the code here (all in an unnamed namespace) is compiled
// for that target only.
//
// Layout as in the double product: a KC-deep panel of op(B) in NR-column
// slivers (pairs real, imaginary), MC-row panels of op(A) in MR-row slivers
// (per step MR real parts, then MR imaginary parts), one micro-tile per
// MR×NR block of the accumulator matrix. The micro-tile keeps each
// accumulator's real and imaginary parts in registers, lanes over
// independent rows, and per step adds the whole product
// (ar·br − ai·bi, ar·bi + ai·br), formed first, part by part: the order in
// which every element takes its terms is the published one, so the bits are
// those of cgemm_plain on every path. Where op(B) holds a zero (only when
// op(A) = A) its step is skipped, column by column, on a masked variant.
//
// The packing, which forms alpha·e, is compiled for the baseline only: the
// compiler's complex-multiply pattern would otherwise fuse that product into
// a multiply-add on targets that have one, whatever -ffp-contract says.
#ifndef QV_F06_L3_CGEMM_TILE_BODY
#define QV_F06_L3_CGEMM_TILE_BODY

namespace {

using index_t = long;
using cplx = std::complex<double>;

template <int W> struct CVec { typedef double type __attribute__((vector_size(sizeof(double) * W))); };

inline index_t cmin(index_t a, index_t b) { return a < b ? a : b; }

template <class V> inline V cload(const double* p) {
    V v;
    __builtin_memcpy(&v, p, sizeof(V));
    return v;
}
template <class V> inline void cstore(double* p, V v) { __builtin_memcpy(p, &v, sizeof(V)); }

// Accumulators tre/tim ([NR][MR], split parts) take kc steps of the slivers.
template <int W, int MR, int NR, bool Masked>
inline void cmicro(index_t kc, const double* __restrict pa, const double* __restrict pb,
                   const unsigned char* __restrict pz, double* __restrict tre, double* __restrict tim) {
    using V = typename CVec<W>::type;
    constexpr int MV = MR / W;
    V sr[MV][NR], si[MV][NR];
#pragma GCC unroll 32
    for (int j = 0; j < NR; ++j)
#pragma GCC unroll 32
        for (int v = 0; v < MV; ++v) {
            sr[v][j] = cload<V>(tre + j * MR + v * W);
            si[v][j] = cload<V>(tim + j * MR + v * W);
        }
    for (index_t l = 0; l < kc; ++l, pa += 2 * MR, pb += 2 * NR, pz += NR) {
        V ar[MV], ai[MV];
#pragma GCC unroll 32
        for (int v = 0; v < MV; ++v) {
            ar[v] = cload<V>(pa + v * W);
            ai[v] = cload<V>(pa + MR + v * W);
        }
#pragma GCC unroll 32
        for (int j = 0; j < NR; ++j) {
            if (Masked && pz[j]) continue;
            const double br = pb[2 * j], bi = pb[2 * j + 1];
#pragma GCC unroll 32
            for (int v = 0; v < MV; ++v) {
                const V re = ar[v] * br - ai[v] * bi;
                const V im = ar[v] * bi + ai[v] * br;
                sr[v][j] = sr[v][j] + re;
                si[v][j] = si[v][j] + im;
            }
        }
    }
#pragma GCC unroll 32
    for (int j = 0; j < NR; ++j)
#pragma GCC unroll 32
        for (int v = 0; v < MV; ++v) {
            cstore<V>(tre + j * MR + v * W, sr[v][j]);
            cstore<V>(tim + j * MR + v * W, si[v][j]);
        }
}

constexpr index_t kCKC = 192;
constexpr index_t kCMC = 240;    // a multiple of every MR; a split A panel of 720 KiB stays in L2
constexpr index_t kCNC = 1920;   // a multiple of every NR

template <int W, int MR, int NR>
bool cgemm_packed(const qv::l3::CgemmPanel& g) {
    static_assert(kCMC % MR == 0 && kCNC % NR == 0, "panel sizes");
    const index_t m = g.m, n = g.n, k = g.k;
    const index_t mcap = cmin(kCMC, (m + MR - 1) / MR * MR);
    const index_t ncap = cmin(kCNC, (n + NR - 1) / NR * NR);
    const index_t kcap = cmin(kCKC, k);
    const std::size_t doubles = 2 * static_cast<std::size_t>(mcap * kcap + ncap * kcap);
    const std::size_t bytes = sizeof(double) * doubles + static_cast<std::size_t>(ncap * kcap + ncap / NR + 64);
    double* abuf = static_cast<double*>(__builtin_malloc(bytes));
    if (!abuf) return false;
    double* bbuf = abuf + 2 * mcap * kcap;
    unsigned char* zbuf = reinterpret_cast<unsigned char*>(bbuf + 2 * ncap * kcap);
    unsigned char* mbuf = zbuf + ncap * kcap;
    alignas(64) double tre[MR * NR], tim[MR * NR];

    for (index_t j0 = 0; j0 < n; j0 += kCNC) {
        const index_t nc = cmin(kCNC, n - j0);
        for (index_t l0 = 0; l0 < k; l0 += kCKC) {
            const index_t kc = cmin(kCKC, k - l0);
            qv::l3::cgemm_pack_b(g, NR, l0, kc, j0, nc, bbuf, zbuf, mbuf);
            for (index_t i0 = 0; i0 < m; i0 += kCMC) {
                const index_t mc = cmin(kCMC, m - i0);
                qv::l3::cgemm_pack_a(g, MR, i0, mc, l0, kc, abuf);
                for (index_t jr = 0; jr < nc; jr += NR) {
                    const index_t nr = cmin(NR, nc - jr);
                    const double* pb = bbuf + 2 * jr * kc;
                    const unsigned char* pz = zbuf + jr * kc;
                    const bool masked = mbuf[jr / NR] != 0;
                    for (index_t ir = 0; ir < mc; ir += MR) {
                        const index_t mr = cmin(MR, mc - ir);
                        const double* pa = abuf + 2 * ir * kc;
                        cplx* ct = g.acc + (i0 + ir) + (j0 + jr) * g.ldacc;
                        for (index_t j = 0; j < NR; ++j)
                            for (index_t i = 0; i < MR; ++i) {
                                const bool in = i < mr && j < nr;
                                tre[i + j * MR] = in ? ct[i + j * g.ldacc].real() : 0.0;
                                tim[i + j * MR] = in ? ct[i + j * g.ldacc].imag() : 0.0;
                            }
                        if (masked) cmicro<W, MR, NR, true>(kc, pa, pb, pz, tre, tim);
                        else cmicro<W, MR, NR, false>(kc, pa, pb, pz, tre, tim);
                        for (index_t j = 0; j < nr; ++j)
                            for (index_t i = 0; i < mr; ++i)
                                ct[i + j * g.ldacc] = cplx(tre[i + j * MR], tim[i + j * MR]);
                    }
                }
            }
        }
    }
    __builtin_free(abuf);
    return true;
}

}  // namespace

#endif
