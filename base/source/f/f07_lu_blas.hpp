// The BLAS that the LU factorisations and solves use, overloaded on the
// element type so that one template serves real and complex, double and
// single precision. Triangular solves with several right-hand sides in double
// precision are this library's own (dtrsm, ztrsm); everything else is the
// vendor's, reached through the vendor module.
#pragma once
#include <complex>
#include <cstddef>

#include "qorvex.h"
#include "qv/vendor.hpp"
#include "qv/vendor_lu.hpp"

namespace qv::lu {

using cplx = std::complex<double>;
using cplxf = std::complex<float>;
namespace vd = qv::vendor;

inline void swap(int n, double* x, int incx, double* y, int incy) { vd::dswap(&n, x, &incx, y, &incy); }
inline void swap(int n, cplx* x, int incx, cplx* y, int incy) { vd::zswap(&n, x, &incx, y, &incy); }
inline void swap(int n, float* x, int incx, float* y, int incy) { vd::sswap(&n, x, &incx, y, &incy); }
inline void swap(int n, cplxf* x, int incx, cplxf* y, int incy) { vd::cswap(&n, x, &incx, y, &incy); }

inline void scal(int n, double a, double* x, int incx) { vd::dscal(&n, &a, x, &incx); }
inline void scal(int n, cplx a, cplx* x, int incx) { vd::zscal(&n, &a, x, &incx); }
inline void scal(int n, float a, float* x, int incx) { vd::sscal(&n, &a, x, &incx); }
inline void scal(int n, cplxf a, cplxf* x, int incx) { vd::cscal(&n, &a, x, &incx); }

// A := A + alpha x y^T (no conjugation for complex data).
inline void geru(int m, int n, double al, const double* x, const double* y, int incy, double* a, int lda) {
    const int one = 1;
    vd::dger(&m, &n, &al, x, &one, y, &incy, a, &lda);
}
inline void geru(int m, int n, cplx al, const cplx* x, const cplx* y, int incy, cplx* a, int lda) {
    const int one = 1;
    vd::zgeru(&m, &n, &al, x, &one, y, &incy, a, &lda);
}
inline void geru(int m, int n, float al, const float* x, const float* y, int incy, float* a, int lda) {
    const int one = 1;
    vd::sger(&m, &n, &al, x, &one, y, &incy, a, &lda);
}
inline void geru(int m, int n, cplxf al, const cplxf* x, const cplxf* y, int incy, cplxf* a, int lda) {
    const int one = 1;
    vd::cgeru(&m, &n, &al, x, &one, y, &incy, a, &lda);
}

inline void gemm(const char* ta, const char* tb, int m, int n, int k, double al, const double* a, int lda,
                 const double* b, int ldb, double be, double* c, int ldc) {
    vd::dgemm(ta, tb, &m, &n, &k, &al, a, &lda, b, &ldb, &be, c, &ldc, 1, 1);
}
inline void gemm(const char* ta, const char* tb, int m, int n, int k, cplx al, const cplx* a, int lda, const cplx* b,
                 int ldb, cplx be, cplx* c, int ldc) {
    vd::zgemm(ta, tb, &m, &n, &k, &al, a, &lda, b, &ldb, &be, c, &ldc, 1, 1);
}
inline void gemm(const char* ta, const char* tb, int m, int n, int k, float al, const float* a, int lda,
                 const float* b, int ldb, float be, float* c, int ldc) {
    vd::sgemm(ta, tb, &m, &n, &k, &al, a, &lda, b, &ldb, &be, c, &ldc, 1, 1);
}
inline void gemm(const char* ta, const char* tb, int m, int n, int k, cplxf al, const cplxf* a, int lda,
                 const cplxf* b, int ldb, cplxf be, cplxf* c, int ldc) {
    vd::cgemm(ta, tb, &m, &n, &k, &al, a, &lda, b, &ldb, &be, c, &ldc, 1, 1);
}

// B := alpha op(A)^-1 B (side 'L') or alpha B op(A)^-1 (side 'R').
inline void trsm(const char* side, const char* uplo, const char* tr, const char* diag, int m, int n, double al,
                 const double* a, int lda, double* b, int ldb) {
    dtrsm_(side, uplo, tr, diag, &m, &n, &al, a, &lda, b, &ldb, 1, 1, 1, 1);
}
inline void trsm(const char* side, const char* uplo, const char* tr, const char* diag, int m, int n, cplx al,
                 const cplx* a, int lda, cplx* b, int ldb) {
    ztrsm_(side, uplo, tr, diag, &m, &n, &al, a, &lda, b, &ldb, 1, 1, 1, 1);
}
inline void trsm(const char* side, const char* uplo, const char* tr, const char* diag, int m, int n, float al,
                 const float* a, int lda, float* b, int ldb) {
    vd::strsm(side, uplo, tr, diag, &m, &n, &al, a, &lda, b, &ldb, 1, 1, 1, 1);
}
inline void trsm(const char* side, const char* uplo, const char* tr, const char* diag, int m, int n, cplxf al,
                 const cplxf* a, int lda, cplxf* b, int ldb) {
    vd::ctrsm(side, uplo, tr, diag, &m, &n, &al, a, &lda, b, &ldb, 1, 1, 1, 1);
}

inline void trsv(const char* uplo, const char* tr, const char* diag, int n, const double* a, int lda, double* x) {
    const int one = 1;
    vd::dtrsv(uplo, tr, diag, &n, a, &lda, x, &one, 1, 1, 1);
}
inline void trsv(const char* uplo, const char* tr, const char* diag, int n, const cplx* a, int lda, cplx* x) {
    const int one = 1;
    vd::ztrsv(uplo, tr, diag, &n, a, &lda, x, &one, 1, 1, 1);
}
inline void trsv(const char* uplo, const char* tr, const char* diag, int n, const float* a, int lda, float* x) {
    const int one = 1;
    vd::strsv(uplo, tr, diag, &n, a, &lda, x, &one, 1, 1, 1);
}
inline void trsv(const char* uplo, const char* tr, const char* diag, int n, const cplxf* a, int lda, cplxf* x) {
    const int one = 1;
    vd::ctrsv(uplo, tr, diag, &n, a, &lda, x, &one, 1, 1, 1);
}

// Index (from 1) of the first element of largest measure: |x| for reals,
// |re| + |im| for complex data.
inline int iamax(int n, const float* x) {
    const int one = 1;
    return vd::isamax(&n, x, &one);
}
inline int iamax(int n, const cplxf* x) {
    const int one = 1;
    return vd::icamax(&n, x, &one);
}

// Column-major element (i, j), counted from 0, in 64-bit index arithmetic.
template <class T>
inline T* at(T* a, int lda, std::ptrdiff_t i, std::ptrdiff_t j) {
    return a + i + j * static_cast<std::ptrdiff_t>(lda);
}

template <class T> inline T one() { return T(1); }
template <class T> inline T minus_one() { return T(-1); }

}  // namespace qv::lu
