// Shared pieces of the positive-definite routines: the element types'
// level-1, 2 and 3 operations (the triangular solve with a matrix is this
// library's own dtrsm/ztrsm, everything else the vendor's), the selector
// test, the reporter call and the real part of a diagonal element.
#pragma once
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>

#include "f/f06_l3_common.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_level3.h"
#include "qorvex/f07_chol.h"
#include "qorvex/frame.h"
#include "qorvex/services.h"
#include "qv/vendor.hpp"
#include "qv/vendor_chol.hpp"
#include "qv/vendor_level2.hpp"
#include "qv/field.hpp"
#include "qv/selector.hpp"
#include "qv/vendor_level3.hpp"

namespace qv::chol {

using cplx = std::complex<double>;
using idx = std::ptrdiff_t;
using qv::is_complex_v;
using qv::sel::is_upper;
using qv::sel::valid_uplo;
inline int max1(int v) { return v > 1 ? v : 1; }

// INFO = -pos and the reporter under the 13-character error name.
inline void report(int* info, const char* name, int pos) {
    *info = -pos;
    f06aazn_(name, &pos, 13);
}

// The simple drivers (POSV, full storage; PBSV, band storage): the argument
// checks, then the factorisation and, when it succeeds, the solve.
template <class T, class Factor, class Solve>
void posv(const char* name, const char* uplo, const int* n, const int* nrhs, T* a, const int* lda, T* b,
          const int* ldb, int* info, Factor factor, Solve solve) {
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*nrhs < 0) return report(info, name, 3);
    if (*lda < max1(*n)) return report(info, name, 5);
    if (*ldb < max1(*n)) return report(info, name, 7);
    factor(uplo, n, a, lda, info, 1);
    if (*info != 0) return;
    solve(uplo, n, nrhs, a, lda, b, ldb, info, 1);
}

template <class T, class Factor, class Solve>
void pbsv(const char* name, const char* uplo, const int* n, const int* kd, const int* nrhs, T* ab, const int* ldab,
          T* b, const int* ldb, int* info, Factor factor, Solve solve) {
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*kd < 0) return report(info, name, 3);
    if (*nrhs < 0) return report(info, name, 4);
    if (*ldab < *kd + 1) return report(info, name, 6);
    if (*ldb < max1(*n)) return report(info, name, 8);
    factor(uplo, n, kd, ab, ldab, info, 1);
    if (*info != 0) return;
    solve(uplo, n, kd, nrhs, ab, ldab, b, ldb, info, 1);
}

// The real part of a (diagonal) element, and an element with that real part
// and a zero imaginary part.
inline double re(double x) { return x; }
inline double re(const cplx& x) { return x.real(); }
template <class T> inline T from_real(double r) { return T(r); }

// Operations by element type. Selector arguments are single letters; 'C' is
// the complex one's transpose.
template <class T> struct Ops;

template <> struct Ops<double> {
    using T = double;
    static constexpr char ct = 'T';
    // Σ x(i)·y(i) (real part of the conjugated product for complex).
    static double dot_self(int n, const T* x, int incx) { return vendor::ddot(&n, x, &incx, x, &incx); }
    static void rscal(int n, double r, T* x, int incx) { vendor::dscal(&n, &r, x, &incx); }
    static void gemv(char t, int m, int n, const T* a, int lda, const T* x, int incx, T* y, int incy) {
        const T mone = -1.0, one = 1.0;
        vendor::dgemv(&t, &m, &n, &mone, a, &lda, x, &incx, &one, y, &incy, 1);
    }
    static void herk(char u, char t, int n, int k, const T* a, int lda, T* c, int ldc) {
        const double mone = -1.0, one = 1.0;
        vendor::dsyrk(&u, &t, &n, &k, &mone, a, &lda, &one, c, &ldc, 1, 1);
    }
    static void gemm(char ta, char tb, int m, int n, int k, const T* a, int lda, const T* b, int ldb, T* c, int ldc) {
        const T mone = -1.0, one = 1.0;
        vendor::dgemm(&ta, &tb, &m, &n, &k, &mone, a, &lda, b, &ldb, &one, c, &ldc, 1, 1);
    }
    static void trsm(char s, char u, char t, int m, int n, const T* a, int lda, T* b, int ldb) {
        const T one = 1.0;
        const char d = 'N';
        dtrsm_(&s, &u, &t, &d, &m, &n, &one, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void trsv(char u, char t, int n, const T* a, int lda, T* x) {
        const int one = 1;
        const char d = 'N';
        vendor::dtrsv(&u, &t, &d, &n, a, &lda, x, &one, 1, 1, 1);
    }
    static void tpsv(char u, char t, int n, const T* ap, T* x) {
        const int one = 1;
        const char d = 'N';
        vendor::dtpsv(&u, &t, &d, &n, ap, x, &one, 1, 1, 1);
    }
    // A := A - x·xᴴ on the lower triangle, full and packed.
    static void her(int n, const T* x, T* a, int lda) {
        const int one = 1;
        const double mone = -1.0;
        const char l = 'L';
        vendor::dsyr(&l, &n, &mone, x, &one, a, &lda, 1);
    }
    static void hpr(int n, const T* x, T* ap) {
        const int one = 1;
        const double mone = -1.0;
        const char l = 'L';
        vendor::dspr(&l, &n, &mone, x, &one, ap, 1);
    }
    static void conj(int, T*, int) {}
    static void transpose(int nt, int t, int nb, int n, T* a, int lda) { w06aazn_(&nt, &t, &nb, &n, a, &lda); }
    static int transpose_block(int n, int nt) { int nb = 0; w06aarn_(&n, &nt, &nb); return nb; }
};

template <> struct Ops<cplx> {
    using T = cplx;
    static constexpr char ct = 'C';
    static double dot_self(int n, const T* x, int incx) { return f06gbfn_(&n, x, &incx, x, &incx).real(); }
    static void rscal(int n, double r, T* x, int incx) { vendor::zdscal(&n, &r, x, &incx); }
    static void gemv(char t, int m, int n, const T* a, int lda, const T* x, int incx, T* y, int incy) {
        const T mone = -1.0, one = 1.0;
        vendor::zgemv(&t, &m, &n, &mone, a, &lda, x, &incx, &one, y, &incy, 1);
    }
    static void herk(char u, char t, int n, int k, const T* a, int lda, T* c, int ldc) {
        const double mone = -1.0, one = 1.0;
        vendor::zherk(&u, &t, &n, &k, &mone, a, &lda, &one, c, &ldc, 1, 1);
    }
    static void gemm(char ta, char tb, int m, int n, int k, const T* a, int lda, const T* b, int ldb, T* c, int ldc) {
        const T mone = -1.0, one = 1.0;
        vendor::zgemm(&ta, &tb, &m, &n, &k, &mone, a, &lda, b, &ldb, &one, c, &ldc, 1, 1);
    }
    static void trsm(char s, char u, char t, int m, int n, const T* a, int lda, T* b, int ldb) {
        const T one = 1.0;
        const char d = 'N';
        ztrsm_(&s, &u, &t, &d, &m, &n, &one, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void trsv(char u, char t, int n, const T* a, int lda, T* x) {
        const int one = 1;
        const char d = 'N';
        vendor::ztrsv(&u, &t, &d, &n, a, &lda, x, &one, 1, 1, 1);
    }
    static void tpsv(char u, char t, int n, const T* ap, T* x) {
        const int one = 1;
        const char d = 'N';
        vendor::ztpsv(&u, &t, &d, &n, ap, x, &one, 1, 1, 1);
    }
    static void her(int n, const T* x, T* a, int lda) {
        const int one = 1;
        const double mone = -1.0;
        const char l = 'L';
        vendor::zher(&l, &n, &mone, x, &one, a, &lda, 1);
    }
    static void hpr(int n, const T* x, T* ap) {
        const int one = 1;
        const double mone = -1.0;
        const char l = 'L';
        vendor::zhpr(&l, &n, &mone, x, &one, ap, 1);
    }
    static void conj(int n, T* x, int incx) { f07fryn_(&n, x, &incx); }
    static void transpose(int nt, int t, int nb, int n, T* a, int lda) { w06bbzn_(&nt, &t, &nb, &n, a, &lda); }
    static int transpose_block(int n, int nt) { int nb = 0; w06bbrn_(&n, &nt, &nb); return nb; }
};

// Element (i, j), indices from 0, in 64 bits.
template <class T> inline T* at(T* a, int lda, idx i, idx j) { return a + i + j * static_cast<idx>(lda); }
template <class T> inline const T* at(const T* a, int lda, idx i, idx j) { return a + i + j * static_cast<idx>(lda); }

}  // namespace qv::chol
