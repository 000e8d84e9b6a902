// General matrix multiply C := alpha·op(A)·op(B) + beta·C: the checks, the
// quick returns and the alpha = 0 branch shared by every precision, and the
// element order of the blocked product that every path reproduces.
//
// The order. After C(i,j) is scaled once by beta (set to +0 when beta = 0),
// the inner dimension is cut into blocks of KB (36, or 18 when only op(B) is
// transposed); for each block in increasing order a sum s starts at +0,
// takes the products a(i,l)·b(l,j) in increasing l, and C(i,j) := s·alpha +
// C(i,j). Nothing else decides an element's bits, so tiles, cache blocks and
// SIMD lanes across independent (i, j) are free.
//
// Complex data keeps the published column order instead (see cgemm_plain):
// with op(A) = A each C(i,j) is scaled by beta first and then takes
// C(i,j) + t·A(i,l) for l = 1..K, t = alpha·e (e = B(l,j), B(j,l) or its
// conjugate), a zero e skipping its step; with op(A) transposed a sum from
// +0 takes a(l,i)·b(l,j) in increasing l and beta·C(i,j) enters last.
#pragma once
#include <algorithm>
#include <cstddef>

#include "f06_l3_common.hpp"

namespace qv::l3 {

inline int gemm_kb(bool ta, bool tb) { return (!ta && tb) ? 18 : 36; }

// What one call of the blocked product needs; C is already scaled by beta.
template <class T>
struct GemmArgs {
    bool ta, tb;
    int m, n, k, kb;
    T alpha;
    const T* a;
    std::ptrdiff_t lda;
    const T* b;
    std::ptrdiff_t ldb;
    T* c;
    std::ptrdiff_t ldc;
    T beta = T(0);                         // complex transposed-A form only: beta·C is added last
    bool conj_a = false, conj_b = false;   // complex 'C' letters
};

template <class T> inline T gemm_a(const GemmArgs<T>& g, std::ptrdiff_t i, std::ptrdiff_t l) {
    return g.ta ? g.a[l + i * g.lda] : g.a[i + l * g.lda];
}
template <class T> inline T gemm_b(const GemmArgs<T>& g, std::ptrdiff_t l, std::ptrdiff_t j) {
    return g.tb ? g.b[j + l * g.ldb] : g.b[l + j * g.ldb];
}

// The product element by element, in the order above. It is the path of the
// single-precision twin and of small problems, and the model of the packed
// kernels.
template <class T>
void gemm_blocked_plain(const GemmArgs<T>& g) {
    for (int j = 0; j < g.n; ++j)
        for (int i = 0; i < g.m; ++i) {
            T& cij = g.c[i + j * g.ldc];
            for (int l0 = 0; l0 < g.k; l0 += g.kb) {
                const int l1 = std::min(l0 + g.kb, g.k);
                T s = T(0);
                for (int l = l0; l < l1; ++l) s = s + gemm_a(g, i, l) * gemm_b(g, l, j);
                cij = s * g.alpha + cij;
            }
        }
}

// The whole engine: checks (first failure reported under `name`), quick
// returns, alpha = 0, the beta pass, then `product` for the blocked sums.
template <class T, class Product>
void gemm_engine(const char* transa, const char* transb, int m, int n, int k, const T* alpha_p, const T* a, int lda,
                 const T* b, int ldb, const T* beta_p, T* c, int ldc, const char* name, int name_len, Product product) {
    const char lta = sel::letter(transa), ltb = sel::letter(transb);
    const bool ta = sel::is_transposed(lta), tb = sel::is_transposed(ltb);
    // Complex data with op(A) transposed forms dot products and adds beta·C
    // after them, so it has no beta pass and runs even when K = 0.
    const bool dot_form = is_complex_v<T> && ta;
    int info = 0;
    if (!sel::valid_trans(lta)) info = 1;
    else if (!sel::valid_trans(ltb)) info = 2;
    else if (m < 0) info = 3;
    else if (n < 0) info = 4;
    else if (k < 0) info = 5;
    else if (lda < imax1(ta ? k : m)) info = 8;
    else if (ldb < imax1(tb ? n : k)) info = 10;
    else if (ldc < imax1(m)) info = 13;
    if (info != 0) return report(name, name_len, info);

    if (m == 0 || n == 0) return;   // ALPHA and BETA not read
    const T alpha = *alpha_p, beta = *beta_p;
    if ((is_zero(alpha) || k == 0) && is_one(beta)) return;

    // Scaling by beta is the first operation on every element, in both
    // branches; beta = 0 never reads C.
    const bool beta0 = is_zero(beta), beta1 = is_one(beta);
    if (!dot_form || is_zero(alpha))
        for (int j = 0; j < n; ++j) {
            T* cj = c + static_cast<std::ptrdiff_t>(j) * ldc;
            if (beta0) std::fill(cj, cj + m, T(0));
            else if (!is_complex_v<T> || !beta1)
                for (int i = 0; i < m; ++i) cj[i] = mul(beta, cj[i]);
        }
    if (is_zero(alpha) || (k == 0 && !dot_form)) return;
    product(GemmArgs<T>{ta, tb, m, n, k, gemm_kb(ta, tb), alpha, a, lda, b, ldb, c, ldc, beta, lta == 'C',
                        ltb == 'C'});
}

// The packed double product per instruction set; false when there is no
// memory for the panels. gemm_product takes the current path of the one
// ISA switch (qv/isa.hpp).
bool gemm_packed_baseline(const GemmArgs<double>& g);
bool gemm_packed_avx2(const GemmArgs<double>& g);
bool gemm_packed_avx512(const GemmArgs<double>& g);
void gemm_product(const GemmArgs<double>& g);

// ------------------------------------------------------------ complex

// The complex product element by element in the published order (see the
// head of this file): the path of the single-precision twin and of small
// problems, and the model of the packed paths.
template <class T>
void cgemm_plain(const GemmArgs<T>& g) {
    const bool beta0 = is_zero(g.beta);
    for (int j = 0; j < g.n; ++j) {
        T* cj = g.c + static_cast<std::ptrdiff_t>(j) * g.ldc;
        if (!g.ta) {
            for (int l = 0; l < g.k; ++l) {
                const T e = gemm_b(g, l, j);
                if (is_zero(e)) continue;
                const T t = mul(g.alpha, conj_if(g.conj_b, e));
                const T* al = g.a + static_cast<std::ptrdiff_t>(l) * g.lda;
                for (int i = 0; i < g.m; ++i) cj[i] = cj[i] + mul(t, al[i]);
            }
        } else {
            for (int i = 0; i < g.m; ++i) {
                T s = T(0);
                for (int l = 0; l < g.k; ++l)
                    s = s + mul(conj_if(g.conj_a, gemm_a(g, i, l)), conj_if(g.conj_b, gemm_b(g, l, j)));
                cj[i] = beta0 ? mul(g.alpha, s) : mul(g.alpha, s) + mul(g.beta, cj[i]);
            }
        }
    }
}

using cplx = std::complex<double>;
// One packed complex product into an interleaved accumulator matrix: for
// op(A) = A the accumulators are C itself (alpha folded into the packed
// op(B), zero elements of op(B) skipping their steps), otherwise sums from +0
// that cgemm_product folds into C at the end. False: no memory for packing.
struct CgemmPanel {
    bool ta, tb, conj_a, conj_b;
    long m, n, k;
    cplx alpha;
    const cplx* a;
    long lda;
    const cplx* b;
    long ldb;
    cplx* acc;
    long ldacc;
};
// Packing of op(A) into split mr-row slivers (per step mr real parts, then mr
// imaginary parts, rows past mc zero) and of op(B) into nr-column slivers of
// pairs (alpha·e when op(A) = A, a zero e flagged in z; masked[s] says
// whether sliver s has a flag).
void cgemm_pack_a(const CgemmPanel& g, int mr, long i0, long mc, long l0, long kc, double* buf);
void cgemm_pack_b(const CgemmPanel& g, int nr, long l0, long kc, long j0, long nc, double* buf, unsigned char* z,
                  unsigned char* masked);
bool cgemm_packed_baseline(const CgemmPanel& g);
bool cgemm_packed_avx2(const CgemmPanel& g);
bool cgemm_packed_avx512(const CgemmPanel& g);
void cgemm_product(const GemmArgs<cplx>& g);

}  // namespace qv::l3
