// Symmetric (real) and Hermitian (complex) rank-k update with C in
// rectangular full packed storage:
//   C := alpha·A·op(A) + beta·C (trans 'N') or alpha·op(A)·A + beta·C,
// alpha and beta real. The two diagonal triangles of C get the outside
// rank-k update on the part of A that numbers their rows (A1 for C11, A2 for
// C22), the off-diagonal block the outside general product; an order-1 C is
// done here with a dot product.
#pragma once
#include "f06_rfp_common.hpp"
#include "qorvex/f12.h"

namespace qv::rfp {

// d := the dot product of the K-vector x (stride inc) with itself, then
// C(1) := alpha·d + beta·C(1) in the field's own arithmetic.
inline void order_one(int k, double alpha, const double* a, int inc, double beta, double* c) {
    const double d = qv::vendor::ddot(&k, a, &inc, a, &inc);
    *c = d * alpha + beta * *c;
}
// Complex: only the real part of the old C(1) is used; the scalars are the
// pairs (alpha, 0) and (beta, 0), and every product of the complex
// arithmetic is taken, so an infinite d or r leaves a NaN imaginary part.
inline void order_one(int k, const cplx& alpha, const cplx* a, int inc, const cplx& beta, cplx* c) {
    const double r = c->real();
    f12apln_(&k, a, &inc, a, &inc, c);
    const cplx d = *c;
    const cplx ad = qv::mul(alpha, d), br = qv::mul(beta, cplx(r, 0.0));
    *c = cplx(ad.real() + br.real(), ad.imag() + br.imag());
}

template <class T>
void rank_k_update(const char* transr_p, const char* uplo_p, const char* trans_p, int n, int k, double alpha,
                   const T* a, int lda, double beta, T* c, const char* name) {
    constexpr char tr = Field<T>::ct;
    const char transr = sel::letter(transr_p), uplo = sel::letter(uplo_p), trans = sel::letter(trans_p);
    int info = 0;
    if (transr != 'N' && transr != tr) info = 1;
    else if (uplo != 'L' && uplo != 'U') info = 2;
    else if (trans != 'N' && trans != tr) info = 3;
    else if (n < 0) info = 4;
    else if (k < 0) info = 5;
    else if (lda < qv::l3::imax1(trans == 'N' ? n : k)) info = 8;
    if (info != 0) return qv::l3::report(name, 13, info);

    if (n == 0) return;
    if (qv::is_zero(alpha) || k == 0) {
        if (qv::is_one(beta)) return;
        if (qv::is_zero(beta)) {
            const std::ptrdiff_t len = static_cast<std::ptrdiff_t>(n) * (n + 1) / 2;
            for (std::ptrdiff_t i = 0; i < len; ++i) c[i] = T(0);
            return;
        }
    }

    const T alpha_t(alpha), beta_t(beta);
    if (n == 1) return order_one(k, alpha_t, a, trans == 'N' ? lda : 1, beta_t, c);

    const Layout lay(n, transr != 'N', uplo == 'L');
    const bool no_trans = trans == 'N';
    const std::ptrdiff_t split = no_trans ? lay.n1 : static_cast<std::ptrdiff_t>(lay.n1) * lda;
    const T* a1 = a;
    const T* a2 = a + split;
    const char* op = sel::str(trans);
    rank_k(sel::str(lay.t11.uplo), op, lay.n1, k, alpha, a1, lda, beta, c + lay.t11.off, lay.ld);
    rank_k(sel::str(lay.t22.uplo), op, lay.n2, k, alpha, a2, lda, beta, c + lay.t22.off, lay.ld);
    // The stored off-diagonal block is C21 or C12 as itself or transposed; the
    // part of A that numbers its rows is the product's first operand.
    const bool rows_from_2 = lay.lower != lay.toff.held_t;
    const T* first = rows_from_2 ? a2 : a1;
    const T* second = rows_from_2 ? a1 : a2;
    const int rows = rows_from_2 ? lay.n2 : lay.n1, cols = rows_from_2 ? lay.n1 : lay.n2;
    const char trc[2] = {tr, '\0'};
    gemm(no_trans ? "N" : trc, no_trans ? trc : "N", rows, cols, k, alpha_t, first, lda, second, lda, beta_t,
         c + lay.toff.off, lay.ld);
}

}  // namespace qv::rfp
