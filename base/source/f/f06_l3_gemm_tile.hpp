// The packed, register-blocked double product, written once over the SIMD
// width. Each instruction-set file includes this header after its
// `#pragma GCC target` line and after every standard header, so the code
// here (all of it in an unnamed namespace) is compiled for that target only.
//
// Layout (the usual three cache levels): a KC-deep panel of op(B), NC
// columns wide, is packed into NR-column slivers; for each MC-row panel of
// op(A), packed into MR-row slivers, the micro-kernel runs over every MR×NR
// tile of C. KC is a multiple of 36, so the inner-dimension blocks of the
// element order never straddle two panels. The micro-kernel keeps one sum
// per element of its tile in registers, lanes running over independent rows
// i, and folds the sums into C at the end of every block of KB; a sum starts
// at +0 and takes its products in increasing l, exactly as the order asks.
#ifndef QV_F06_L3_GEMM_TILE_BODY
#define QV_F06_L3_GEMM_TILE_BODY

namespace {

using index_t = long;

template <int W> struct DVec { typedef double type __attribute__((vector_size(sizeof(double) * W))); };

inline index_t imin(index_t a, index_t b) { return a < b ? a : b; }

template <class V> inline V vload(const double* p) {
    V v;
    __builtin_memcpy(&v, p, sizeof(V));
    return v;
}
template <class V> inline void vstore(double* p, V v) { __builtin_memcpy(p, &v, sizeof(V)); }

// C(0:MR, 0:NR) (leading dimension ldc) gets the blocked sums of kc steps
// of the packed slivers pa (MR per step) and pb (NR per step).
template <int W, int MR, int NR>
inline void micro_tile(index_t kc, index_t kb, const double* __restrict pa, const double* __restrict pb,
                       double alpha, double* __restrict c, index_t ldc) {
    using V = typename DVec<W>::type;
    constexpr int MV = MR / W;
    for (index_t l0 = 0; l0 < kc; l0 += kb) {
        const index_t l1 = imin(l0 + kb, kc);
        V s[MV][NR];
#pragma GCC unroll 32
        for (int v = 0; v < MV; ++v)
#pragma GCC unroll 32
            for (int j = 0; j < NR; ++j) s[v][j] = V{};
        const double* a = pa + l0 * MR;
        const double* b = pb + l0 * NR;
        for (index_t l = l0; l < l1; ++l, a += MR, b += NR) {
            V av[MV];
#pragma GCC unroll 32
            for (int v = 0; v < MV; ++v) av[v] = vload<V>(a + v * W);
#pragma GCC unroll 32
            for (int j = 0; j < NR; ++j) {
                const double bj = b[j];
#pragma GCC unroll 32
                for (int v = 0; v < MV; ++v) s[v][j] = s[v][j] + av[v] * bj;
            }
        }
#pragma GCC unroll 32
        for (int j = 0; j < NR; ++j)
#pragma GCC unroll 32
            for (int v = 0; v < MV; ++v) {
                double* cp = c + j * ldc + v * W;
                vstore<V>(cp, s[v][j] * alpha + vload<V>(cp));
            }
    }
}

// op(A)(i0 : i0+mc, l0 : l0+kc) into MR-row slivers, rows past mc as zeros.
template <int MR>
void pack_a(bool ta, const double* a, index_t lda, index_t i0, index_t mc, index_t l0, index_t kc, double* buf) {
    for (index_t s = 0; s < mc; s += MR) {
        const index_t mr = imin(MR, mc - s);
        double* out = buf + s * kc;
        if (!ta) {
            for (index_t l = 0; l < kc; ++l) {
                const double* col = a + (i0 + s) + (l0 + l) * lda;
                double* o = out + l * MR;
                for (index_t r = 0; r < mr; ++r) o[r] = col[r];
                for (index_t r = mr; r < MR; ++r) o[r] = 0.0;
            }
        } else {
            for (index_t r = 0; r < mr; ++r) {
                const double* row = a + l0 + (i0 + s + r) * lda;
                for (index_t l = 0; l < kc; ++l) out[l * MR + r] = row[l];
            }
            for (index_t r = mr; r < MR; ++r)
                for (index_t l = 0; l < kc; ++l) out[l * MR + r] = 0.0;
        }
    }
}

// op(B)(l0 : l0+kc, j0 : j0+nc) into NR-column slivers, columns past nc as zeros.
template <int NR>
void pack_b(bool tb, const double* b, index_t ldb, index_t l0, index_t kc, index_t j0, index_t nc, double* buf) {
    for (index_t s = 0; s < nc; s += NR) {
        const index_t nr = imin(NR, nc - s);
        double* out = buf + s * kc;
        if (!tb) {
            for (index_t c = 0; c < nr; ++c) {
                const double* col = b + l0 + (j0 + s + c) * ldb;
                for (index_t l = 0; l < kc; ++l) out[l * NR + c] = col[l];
            }
            for (index_t c = nr; c < NR; ++c)
                for (index_t l = 0; l < kc; ++l) out[l * NR + c] = 0.0;
        } else {
            for (index_t l = 0; l < kc; ++l) {
                const double* row = b + (j0 + s) + (l0 + l) * ldb;
                double* o = out + l * NR;
                for (index_t c = 0; c < nr; ++c) o[c] = row[c];
                for (index_t c = nr; c < NR; ++c) o[c] = 0.0;
            }
        }
    }
}

constexpr index_t kKC = 180;    // 5·36: blocks of 36 and of 18 fit whole; a B and an A sliver share L1
constexpr index_t kMC = 384;    // an A panel of 540 KiB stays in L2
constexpr index_t kNC = 2016;   // a multiple of every NR (4, 6, 12)

template <int W, int MR, int NR>
bool gemm_packed(bool ta, bool tb, index_t m, index_t n, index_t k, index_t kb, double alpha, const double* a,
                 index_t lda, const double* b, index_t ldb, double* c, index_t ldc) {
    static_assert(kMC % MR == 0 && kNC % NR == 0 && kKC % 36 == 0, "panel sizes");
    const index_t mcap = imin(kMC, (m + MR - 1) / MR * MR);
    const index_t ncap = imin(kNC, (n + NR - 1) / NR * NR);
    const index_t kcap = imin(kKC, k);
    // Both panels start on a cache line, so no sliver load splits one.
    const index_t alen = (mcap * kcap + 7) / 8 * 8;
    void* mem = __builtin_malloc(sizeof(double) * (alen + ncap * kcap) + 64);
    if (!mem) return false;
    using uptr = __UINTPTR_TYPE__;
    double* abuf = reinterpret_cast<double*>((reinterpret_cast<uptr>(mem) + 63) & ~uptr{63});
    double* bbuf = abuf + alen;
    alignas(64) double edge[MR * NR];

    for (index_t j0 = 0; j0 < n; j0 += kNC) {
        const index_t nc = imin(kNC, n - j0);
        for (index_t l0 = 0; l0 < k; l0 += kKC) {
            const index_t kc = imin(kKC, k - l0);
            pack_b<NR>(tb, b, ldb, l0, kc, j0, nc, bbuf);
            for (index_t i0 = 0; i0 < m; i0 += kMC) {
                const index_t mc = imin(kMC, m - i0);
                pack_a<MR>(ta, a, lda, i0, mc, l0, kc, abuf);
                for (index_t jr = 0; jr < nc; jr += NR) {
                    const index_t nr = imin(NR, nc - jr);
                    const double* pb = bbuf + jr * kc;
                    for (index_t ir = 0; ir < mc; ir += MR) {
                        const index_t mr = imin(MR, mc - ir);
                        const double* pa = abuf + ir * kc;
                        double* ct = c + (i0 + ir) + (j0 + jr) * ldc;
                        if (mr == MR && nr == NR) {
                            micro_tile<W, MR, NR>(kc, kb, pa, pb, alpha, ct, ldc);
                        } else {
                            for (index_t q = 0; q < MR * NR; ++q) edge[q] = 0.0;
                            for (index_t j = 0; j < nr; ++j)
                                for (index_t i = 0; i < mr; ++i) edge[i + j * MR] = ct[i + j * ldc];
                            micro_tile<W, MR, NR>(kc, kb, pa, pb, alpha, edge, MR);
                            for (index_t j = 0; j < nr; ++j)
                                for (index_t i = 0; i < mr; ++i) ct[i + j * ldc] = edge[i + j * MR];
                        }
                    }
                }
            }
        }
    }
    __builtin_free(mem);
    return true;
}

}  // namespace

#endif
