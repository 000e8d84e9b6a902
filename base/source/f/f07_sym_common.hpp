// Shared pieces of the symmetric indefinite engines: the family trait (the
// element type and whether the matrix is Hermitian), the vendor's level-1,
// 2 and 3 operations by family, pivot magnitudes, the reporter call and
// packed positions.
//
// One template serves the three families: real symmetric is <double, false>,
// complex symmetric <cplx, false> and Hermitian <cplx, true>. The real and
// complex symmetric families share every formula; the Hermitian one reads
// only the real part of diagonal elements and conjugates where the factor
// form U·D·Uᴴ asks for it.
#pragma once
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>

#include "qorvex/f06_complex.h"
#include "qorvex/f06_level2.h"
#include "qorvex/f06_real.h"
#include "qorvex/f07_chol.h"
#include "qorvex/f07_lu.h"
#include "qorvex/f07_sym.h"
#include "qorvex/frame.h"
#include "qorvex/services.h"
#include "qv/field.hpp"
#include "qv/selector.hpp"
#include "qv/vendor.hpp"
#include "qv/vendor_level2.hpp"

namespace qv::sym {

using cplx = std::complex<double>;
using idx = std::ptrdiff_t;

// The Bunch-Kaufman growth bound (1 + sqrt(17))/8.
inline constexpr double kAlpha = 0.6403882032022076;

inline int max1(int v) { return v > 1 ? v : 1; }

// INFO = -pos and the reporter under the 13-character message name.
inline void report(int* info, const char* name, int pos) {
    *info = -pos;
    f06aazn_(name, &pos, 13);
}

// Packed position (1-based) of element (i, j) of an order-n triangle, in 64
// bits: 'U' i + j(j-1)/2, 'L' i + (j-1)(2n-j)/2.
inline idx pos_upper(idx i, idx j) { return i + j * (j - 1) / 2; }
inline idx pos_lower(idx n, idx i, idx j) { return i + (j - 1) * (2 * n - j) / 2; }

// Vendor operations by element type; complex symmetric and Hermitian
// members differ only where Ops<T, H> below says so.
inline int iamax(int n, const double* x, int inc) { return vendor::idamax(&n, x, &inc); }
inline int iamax(int n, const cplx* x, int inc) { return vendor::izamax(&n, x, &inc); }
inline void swap(int n, double* x, int incx, double* y, int incy) { vendor::dswap(&n, x, &incx, y, &incy); }
inline void swap(int n, cplx* x, int incx, cplx* y, int incy) { vendor::zswap(&n, x, &incx, y, &incy); }
inline void copy(int n, const double* x, int incx, double* y, int incy) { vendor::dcopy(&n, x, &incx, y, &incy); }
inline void copy(int n, const cplx* x, int incx, cplx* y, int incy) { vendor::zcopy(&n, x, &incx, y, &incy); }
// y := -A·x + y (trans 'N') or y := -op(A)·x + y.
inline void gemv_sub(char t, int m, int n, const double* a, int lda, const double* x, int incx, double* y, int incy) {
    const double mone = -1.0, one = 1.0;
    vendor::dgemv(&t, &m, &n, &mone, a, &lda, x, &incx, &one, y, &incy, 1);
}
inline void gemv_sub(char t, int m, int n, const cplx* a, int lda, const cplx* x, int incx, cplx* y, int incy) {
    const cplx mone(-1.0, 0.0), one(1.0, 0.0);
    vendor::zgemv(&t, &m, &n, &mone, a, &lda, x, &incx, &one, y, &incy, 1);
}
// C := C - A·Bᵀ.
inline void gemm_nt_sub(int m, int n, int k, const double* a, int lda, const double* b, int ldb, double* c, int ldc) {
    const char nt = 'N', tr = 'T';
    const double mone = -1.0, one = 1.0;
    vendor::dgemm(&nt, &tr, &m, &n, &k, &mone, a, &lda, b, &ldb, &one, c, &ldc, 1, 1);
}
inline void gemm_nt_sub(int m, int n, int k, const cplx* a, int lda, const cplx* b, int ldb, cplx* c, int ldc) {
    const char nt = 'N', tr = 'T';
    const cplx mone(-1.0, 0.0), one(1.0, 0.0);
    vendor::zgemm(&nt, &tr, &m, &n, &k, &mone, a, &lda, b, &ldb, &one, c, &ldc, 1, 1);
}
// B(rows, :) -= x·y(row of B) (unconjugated rank-1 update, alpha -1).
inline void ger_sub(int m, int n, const double* x, int incx, const double* y, int incy, double* a, int lda) {
    const double mone = -1.0;
    vendor::dger(&m, &n, &mone, x, &incx, y, &incy, a, &lda);
}
inline void ger_sub(int m, int n, const cplx* x, int incx, const cplx* y, int incy, cplx* a, int lda) {
    const cplx mone(-1.0, 0.0);
    vendor::zgeru(&m, &n, &mone, x, &incx, y, &incy, a, &lda);
}
inline void scal(int n, double r, double* x, int inc) { vendor::dscal(&n, &r, x, &inc); }
inline void scal(int n, const cplx& r, cplx* x, int inc) { vendor::zscal(&n, &r, x, &inc); }
inline void rscal(int n, double r, cplx* x, int inc) { vendor::zdscal(&n, &r, x, &inc); }
inline void rscal(int n, double r, double* x, int inc) { vendor::dscal(&n, &r, x, &inc); }
inline void conjugate(int n, double*, int) { (void)n; }
inline void conjugate(int n, cplx* x, int inc) { f07fryn_(&n, x, &inc); }

// Family operations: T the element type, H whether the matrix is Hermitian.
template <class T, bool H>
struct Ops {
    static constexpr bool herm = H;
    static constexpr bool cplx_v = is_complex_v<T>;
    // Magnitude of a diagonal element in the pivot tests: |Re a| for a
    // Hermitian matrix, |Re a| + |Im a| otherwise.
    static double diag_mag(const T& a) {
        if constexpr (H) return std::fabs(real(a));
        else return abs1(a);
    }
    static double off_mag(const T& a) { return abs1(a); }
    // The element a as a Hermitian diagonal stores it (imaginary part zero).
    static T diag(const T& a) {
        if constexpr (H) return real_part(a);
        else return a;
    }
    // A := A - (1/d)·x·xᵀ (xᴴ) over the triangle, then x := (1/d)·x: the
    // 1 by 1 step of the unblocked full and packed factorisations.
    static void rank1_full(char uplo, int n, const T& d, T* x, T* a, int lda) {
        const int one = 1;
        if constexpr (H) {
            const double r1 = 1.0 / real(d), m = -r1;
            vendor::zher(&uplo, &n, &m, x, &one, a, &lda, 1);
            rscal(n, r1, x, 1);
        } else if constexpr (cplx_v) {
            static constexpr char name[] = "F06TBF";
            const T r1 = recip(d), m = neg(r1);
            f06tbfn_(&uplo, &n, &m, x, &one, a, &lda, name, 1, 6);
            scal(n, r1, x, 1);
        } else {
            const double r1 = 1.0 / d, m = -r1;
            vendor::dsyr(&uplo, &n, &m, x, &one, a, &lda, 1);
            scal(n, r1, x, 1);
        }
    }
    static void rank1_packed(char uplo, int n, const T& d, T* x, T* ap) {
        const int one = 1;
        if constexpr (H) {
            const double r1 = 1.0 / real(d), m = -r1;
            vendor::zhpr(&uplo, &n, &m, x, &one, ap, 1);
            rscal(n, r1, x, 1);
        } else if constexpr (cplx_v) {
            static constexpr char name[] = "F06TDF";
            const T r1 = recip(d), m = neg(r1);
            f06tdfn_(&uplo, &n, &m, x, &one, ap, name, 1, 6);
            scal(n, r1, x, 1);
        } else {
            const double r1 = 1.0 / d, m = -r1;
            vendor::dspr(&uplo, &n, &m, x, &one, ap, 1);
            scal(n, r1, x, 1);
        }
    }
    // x := x / d(k,k) for a 1 by 1 block: the reciprocal, then a scaling.
    static void scale_by_pivot(int n, const T& d, T* x, int inc) {
        if constexpr (H) rscal(n, 1.0 / real(d), x, inc);
        else scal(n, recip(d), x, inc);
    }
    // y := -A·x over the triangle (inverse column update).
    static void symv_neg(char uplo, int n, const T* a, int lda, const T* x, T* y) {
        const int one = 1;
        if constexpr (H) {
            const T m(-1.0, 0.0), z(0.0, 0.0);
            vendor::zhemv(&uplo, &n, &m, a, &lda, x, &one, &z, y, &one, 1);
        } else if constexpr (cplx_v) {
            static constexpr char name[] = "F06TAF";
            const T m(-1.0, 0.0), z(0.0, 0.0);
            f06tafn_(&uplo, &n, &m, a, &lda, x, &one, &z, y, &one, name, 1, 6);
        } else {
            const double m = -1.0, z = 0.0;
            vendor::dsymv(&uplo, &n, &m, a, &lda, x, &one, &z, y, &one, 1);
        }
    }
    static void spmv_neg(char uplo, int n, const T* ap, const T* x, T* y) {
        const int one = 1;
        if constexpr (H) {
            const T m(-1.0, -0.0), z(0.0, 0.0);
            vendor::zhpmv(&uplo, &n, &m, ap, x, &one, &z, y, &one, 1);
        } else if constexpr (cplx_v) {
            static constexpr char name[] = "F06TCF";
            const T m(-1.0, -0.0), z(0.0, 0.0);
            f06tcfn_(&uplo, &n, &m, ap, x, &one, &z, y, &one, name, 1, 6);
        } else {
            const double m = -1.0, z = 0.0;
            vendor::dspmv(&uplo, &n, &m, ap, x, &one, &z, y, &one, 1);
        }
    }
    // Σ x(i)·y(i), conjugating x in the Hermitian member.
    static T dot(int n, const T* x, const T* y) {
        const int one = 1;
        if constexpr (H) return f06gbfn_(&n, x, &one, y, &one);
        else if constexpr (cplx_v) return f06gafn_(&n, x, &one, y, &one);
        else return vendor::ddot(&n, x, &one, y, &one);
    }
    // Row r of B (stride ldb, nrhs elements) -= Σ_i A(i)·B(i, :) over m rows
    // starting at b: "Transpose" products, conjugated in the Hermitian member
    // by conjugating the row around a "Conjugate transpose" product.
    static void row_update(int m, int nrhs, const T* b, int ldb, const T* x, T* row) {
        if constexpr (H) {
            conjugate(nrhs, row, ldb);
            gemv_sub('C', m, nrhs, b, ldb, x, 1, row, ldb);
            conjugate(nrhs, row, ldb);
        } else {
            gemv_sub('T', m, nrhs, b, ldb, x, 1, row, ldb);
        }
    }
};

// WORK(1) := the optimal length as the frame converts it (complex: real
// part, imaginary part zero).
inline void put_lwork(double* work, int v) { *work = w02aazn_(&v); }
inline void put_lwork(cplx* work, int v) { *work = cplx(w02aazn_(&v), 0.0); }

}  // namespace qv::sym
