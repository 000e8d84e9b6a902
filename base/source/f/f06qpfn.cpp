// Rank-one updates (f06qpfn, f06tpfn) and added-row updates (f06qqfn,
// f06tqfn) of an upper triangular factor by plane rotations.
#include "f06_level2_rot.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_level2.h"
#include "qorvex/f06_real.h"
#include "qv/vendor.hpp"

using namespace qv::rot;

namespace {

// R := Q (R + alpha x y^T): x is reduced to t e(N) by a backward sequence of
// fixed-pivot rotations, which makes R row-spiked; alpha t e(N) y^T is added
// to the spike row; the spike is removed again.
template <class T>
void rank_one(int n, T alpha, T* x, int incx, const T* y, int incy, T* a, int lda, double* c, T* s) {
    if (n < 1 || incx < 1 || incy < 1) return;
    const Mat<T> A = mat(a, lda);
    T t = x[static_cast<idx>(n - 1) * incx];
    const int nm1 = n - 1, one = 1;
    if constexpr (std::is_same_v<T, double>) {
        f06fqfn_("Fixed pivot", "Backward sequence", &nm1, &t, x, &incx, c, s, 11, 17);
        f06qwfn_("Left-hand side", &n, &one, &n, c, s, a, &lda, 14);
    } else {
        f06hqfn_("Fixed pivot", "Backward sequence", &nm1, &t, x, &incx, c, s, 11, 17);
        f06twfn_("Left-hand side", &n, &one, &n, c, s, a, &lda, 14);
    }
    const T at = prod(alpha, t);
    if constexpr (std::is_same_v<T, double>)
        qv::vendor::daxpy(&nm1, &at, y, &incy, s, &one);
    else
        qv::vendor::zaxpy(&nm1, &at, y, &incy, s, &one);
    A(n, n) = A(n, n) + prod(at, y[static_cast<idx>(n - 1) * incy]);
    if constexpr (std::is_same_v<T, double>)
        f06qsfn_("Left-hand side", &n, &one, &n, c, s, a, &lda, 14);
    else
        f06tsfn_("Left-hand side", &n, &one, &n, c, s, a, &lda, 14);
}

// The row alpha x^T added below R is rotated into R column by column.
template <class T>
void added_row(int n, T alpha, T* x, int incx, T* a, int lda, double* cv, T* sv) {
    if (n < 1 || qv::is_zero(alpha) || incx < 1) return;
    const Mat<T> A = mat(a, lda);
    const Vec1<double> C{cv};
    const Vec1<T> S{sv};
    using K = std::conditional_t<std::is_same_v<T, double>, RR, CS>;
    for (int k = 1; k <= n; ++k) {
        T& xk = x[static_cast<idx>(k - 1) * incx];
        T w = prod(alpha, xk);
        for (int i = 1; i < k; ++i) K::left(C(i), S(i), A(i, k), w);
        generate(A(k, k), w, C(k), S(k));
        xk = w;
    }
}

}  // namespace

extern "C" {

void f06qpfn_(const int* n, const double* alpha, double* x, const int* incx, const double* y, const int* incy,
              double* a, const int* lda, double* c, double* s) {
    rank_one<double>(*n, *alpha, x, *incx, y, *incy, a, *lda, c, s);
}
void f06tpfn_(const int* n, const qv_complex* alpha, qv_complex* x, const int* incx, const qv_complex* y,
              const int* incy, qv_complex* a, const int* lda, double* c, qv_complex* s) {
    rank_one<cplx>(*n, *alpha, x, *incx, y, *incy, a, *lda, c, s);
}
void f06qqfn_(const int* n, const double* alpha, double* x, const int* incx, double* a, const int* lda, double* c,
              double* s) {
    added_row<double>(*n, *alpha, x, *incx, a, *lda, c, s);
}
void f06tqfn_(const int* n, const qv_complex* alpha, qv_complex* x, const int* incx, qv_complex* a, const int* lda,
              double* c, qv_complex* s) {
    added_row<cplx>(*n, *alpha, x, *incx, a, *lda, c, s);
}

}  // extern "C"
