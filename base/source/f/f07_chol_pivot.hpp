// Cholesky factorisation with complete (diagonal) pivoting of a positive
// semidefinite matrix, over the element type: blocked (the rows or columns of
// a block are formed by matrix-vector products against the block alone, the
// trailing triangle updated once per block) and unblocked (one block of n
// columns). WORK(1..n) keep the candidates' running sums of squared moduli
// in the current block, WORK(n+1..2n) their current diagonal values.
#pragma once
#include <cmath>
#include <complex>

#include "f/f07_chol_common.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f07_chol.h"
#include "qorvex/f07_chol_special.h"
#include "qorvex/f07_lu.h"
#include "qorvex/frame.h"
#include "qv/vendor.hpp"
#include "qv/vendor_level2.hpp"
#include "qv/vendor_level3.hpp"

namespace qv::chol::piv {

// |x|² as the sums add it: x² (real), Im² + Re² (complex).
inline double sq(double x) { return x * x; }
inline double sq(const cplx& x) { return x.imag() * x.imag() + x.real() * x.real(); }

template <class T> struct PivOps;
template <> struct PivOps<double> {
    static void swap(int n, double* x, int incx, double* y, int incy) { vendor::dswap(&n, x, &incx, y, &incy); }
    // y := y - op(A)·x with op 'T' or 'N'.
    static void gemv(char t, int m, int n, const double* a, int lda, const double* x, int incx, double* y, int incy) {
        const double mone = -1.0, one = 1.0;
        vendor::dgemv(&t, &m, &n, &mone, a, &lda, x, &incx, &one, y, &incy, 1);
    }
    static void herk(char u, char t, int n, int k, const double* a, int lda, double* c, int ldc) {
        const double mone = -1.0, one = 1.0;
        vendor::dsyrk(&u, &t, &n, &k, &mone, a, &lda, &one, c, &ldc, 1, 1);
    }
    static void conj(int, double*, int) {}
};
template <> struct PivOps<cplx> {
    static void swap(int n, cplx* x, int incx, cplx* y, int incy) { vendor::zswap(&n, x, &incx, y, &incy); }
    static void gemv(char t, int m, int n, const cplx* a, int lda, const cplx* x, int incx, cplx* y, int incy) {
        const cplx mone(-1.0, 0.0), one(1.0, 0.0);
        vendor::zgemv(&t, &m, &n, &mone, a, &lda, x, &incx, &one, y, &incy, 1);
    }
    static void herk(char u, char t, int n, int k, const cplx* a, int lda, cplx* c, int ldc) {
        const double mone = -1.0, one = 1.0;
        vendor::zherk(&u, &t, &n, &k, &mone, a, &lda, &one, c, &ldc, 1, 1);
    }
    static void conj(int n, cplx* x, int incx) { f07fryn_(&n, x, &incx); }
};

inline double cj(double x) { return x; }
inline cplx cj(const cplx& x) { return std::conj(x); }

// The position (from 1) of the first largest of x(1..n).
inline int first_max(int n, const double* x) {
    const int one = 1;
    int k = 0;
    double r = 0.0;
    blas_dmax_val_(&n, x, &one, &k, &r);
    return k;
}

// One call. `blocked_name` is the tuning row's name for the blocked engine
// (nullptr for the unblocked routine), `unblocked` the routine it hands small
// orders to.
template <class T, class Unblocked>
void pstrf(const char* name, const char* blocked_name, const char* uplo, const int* n_, T* a, const int* lda_,
           int* piv, int* rank, const double* tol, double* work, int* info, Unblocked unblocked) {
    using O = PivOps<T>;
    const bool blocked = blocked_name != nullptr;
    if (blocked) *rank = 0;
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n_ < 0) return report(info, name, 2);
    if (*lda_ < max1(*n_)) return report(info, name, 4);
    const int n = *n_, lda = *lda_;
    if (n == 0) return;
    int nb = n;
    if (blocked) {
        const int one = 1, m1 = -1;
        nb = f07zaxn_(&one, blocked_name, uplo, n_, &m1, &m1, &m1, 7, 1);
        if (nb <= 1 || nb >= n) return unblocked(uplo, n_, a, lda_, piv, rank, tol, work, info, 1);
    }
    const bool up = is_upper(uplo);
    auto A = [&](int i, int j) -> T& { return *at(a, lda, i - 1, j - 1); };
    for (int i = 1; i <= n; ++i) piv[i - 1] = i;

    // The first pivot: the first largest diagonal element.
    int q = 1;
    double ajj;
    if constexpr (is_complex_v<T>) {
        for (int i = 1; i <= n; ++i) work[i - 1] = A(i, i).real();
        q = first_max(n, work);
        ajj = A(q, q).real();
    } else {
        ajj = A(1, 1);
        for (int i = 2; i <= n; ++i)
            if (A(i, i) > ajj) q = i, ajj = A(i, i);
    }
    // Nothing to factor when the largest diagonal element is not positive
    // (zero, negative or NaN): a negative one would otherwise pass into the
    // first square root.
    if (!(ajj > 0.0)) {
        *rank = 0;
        *info = 1;
        return;
    }
    const double sv = (0.0 > *tol) ? (x02ajfn_() * n) * ajj : *tol;

    for (int k = 1; k <= n; k += nb) {
        const int jb = std::min(nb, n - k + 1);
        for (int i = k; i <= n; ++i) work[i - 1] = 0.0;
        for (int j = k; j <= k + jb - 1; ++j) {
            for (int i = j; i <= n; ++i) {
                if (j > k) work[i - 1] = sq(up ? A(j - 1, i) : A(i, j - 1)) + work[i - 1];
                work[n + i - 1] = re(A(i, i)) - work[i - 1];
            }
            if (j > 1) {
                q = first_max(n - j + 1, work + n + j - 1) + j - 1;
                ajj = work[n + q - 1];
                if (sv >= ajj || std::isnan(ajj)) {
                    A(j, j) = from_real<T>(ajj);
                    *rank = j - 1;
                    *info = 1;
                    return;
                }
            }
            if (j != q) {
                A(q, q) = A(j, j);
                if (up) {
                    O::swap(j - 1, &A(1, j), 1, &A(1, q), 1);
                    if (q < n) O::swap(n - q, &A(j, q + 1), lda, &A(q, q + 1), lda);
                    for (int i = j + 1; i <= q - 1; ++i) {
                        const T t = cj(A(j, i));
                        A(j, i) = cj(A(i, q));
                        A(i, q) = t;
                    }
                    A(j, q) = cj(A(j, q));
                } else {
                    O::swap(j - 1, &A(j, 1), lda, &A(q, 1), lda);
                    if (q < n) O::swap(n - q, &A(q + 1, j), 1, &A(q + 1, q), 1);
                    for (int i = j + 1; i <= q - 1; ++i) {
                        const T t = cj(A(i, j));
                        A(i, j) = cj(A(q, i));
                        A(q, i) = t;
                    }
                    A(q, j) = cj(A(q, j));
                }
                std::swap(work[j - 1], work[q - 1]);
                std::swap(piv[j - 1], piv[q - 1]);
            }
            ajj = std::sqrt(ajj);
            A(j, j) = from_real<T>(ajj);
            if (j < n) {
                const double r = 1.0 / ajj;
                if (up) {
                    O::conj(j - 1, &A(1, j), 1);
                    O::gemv('T', j - k, n - j, &A(k, j + 1), lda, &A(k, j), 1, &A(j, j + 1), lda);
                    O::conj(j - 1, &A(1, j), 1);
                    Ops<T>::rscal(n - j, r, &A(j, j + 1), lda);
                } else {
                    O::conj(j - 1, &A(j, 1), lda);
                    O::gemv('N', n - j, j - k, &A(j + 1, k), lda, &A(j, k), lda, &A(j + 1, j), 1);
                    O::conj(j - 1, &A(j, 1), lda);
                    Ops<T>::rscal(n - j, r, &A(j + 1, j), 1);
                }
            }
        }
        const int j = k + jb;
        if (blocked && j <= n) {
            if (up) O::herk('U', is_complex_v<T> ? 'C' : 'T', n - j + 1, jb, &A(k, j), lda, &A(j, j), lda);
            else O::herk('L', 'N', n - j + 1, jb, &A(j, k), lda, &A(j, j), lda);
        }
    }
    *rank = n;
}

}  // namespace qv::chol::piv
