// Shared pieces of the triangular-system routines: the element types' vendor
// level-1 and level-2 calls, sizes of complex numbers, the three storage forms
// of a triangle (full, packed, band) and the exact zero test of a diagonal.
#pragma once
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "f/f06_l3_common.hpp"
#include "f/f06_l3_vendor.hpp"
#include "qv/field.hpp"
#include "qv/selector.hpp"
#include "qorvex/f07_tri.h"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_level3.h"
#include "qorvex/frame.h"
#include "qv/vendor.hpp"
#include "qv/vendor_level2.hpp"
#include "qv/vendor_level3.hpp"
#include "qv/vendor_matrix.hpp"
#include "qv/vendor_tri.hpp"

namespace qv::tri {

using qv::sel::letter;
using qv::sel::valid_diag;
using qv::sel::valid_trans;
using qv::sel::valid_uplo;

using idx = std::ptrdiff_t;

// x·r for a real r, part by part for complex x.
template <class T> inline T times_real(const T& x, real_t<T> r) {
    if constexpr (is_complex_v<T>) return T(x.real() * r, x.imag() * r);
    else return x * r;
}

// Reports bad argument `pos` under a 13-character routine text.
inline void report(const char* text, int pos) { f06aazn_(text, &pos, 13); }

// ---- vendor calls by element type ----------------------------------------
// The level-1 and level-2 routines the triangular algorithms call, with
// increment 1 and hidden lengths 1 (selectors are single letters).
// The vendor's routines by element type, for the calls written once below
// and in the full-storage solve and inverse.
template <class T> struct Vendor;
template <> struct Vendor<double> {
    static constexpr auto &trsv = vendor::dtrsv, &tpsv = vendor::dtpsv, &tbsv = vendor::dtbsv, &trmv = vendor::dtrmv,
                          &tpmv = vendor::dtpmv, &tbmv = vendor::dtbmv, &copy = vendor::dcopy, &scal = vendor::dscal,
                          &trmm = vendor::dtrmm;
    static constexpr auto& trsm = dtrsm_;  // this library's own
};
template <> struct Vendor<std::complex<double>> {
    static constexpr auto &trsv = vendor::ztrsv, &tpsv = vendor::ztpsv, &tbsv = vendor::ztbsv, &trmv = vendor::ztrmv,
                          &tpmv = vendor::ztpmv, &tbmv = vendor::ztbmv, &copy = vendor::zcopy, &scal = vendor::zscal,
                          &trmm = vendor::ztrmm;
    static constexpr auto& trsm = ztrsm_;  // this library's own
};
template <> struct Vendor<float> {
    static constexpr auto& trsv = vendor::strsv;
};
template <> struct Vendor<std::complex<float>> {
    static constexpr auto& trsv = vendor::ctrsv;
};

// The level-2 calls with single-letter selectors, increment 1 and hidden
// lengths 1; a type uses only those that its Vendor names.
template <class T> struct Level2 {
    static void trsv(char u, char t, char d, int n, const T* a, int lda, T* x) {
        const int one = 1;
        Vendor<T>::trsv(&u, &t, &d, &n, a, &lda, x, &one, 1, 1, 1);
    }
    static void tpsv(char u, char t, char d, int n, const T* ap, T* x) {
        const int one = 1;
        Vendor<T>::tpsv(&u, &t, &d, &n, ap, x, &one, 1, 1, 1);
    }
    static void tbsv(char u, char t, char d, int n, int k, const T* ab, int ldab, T* x) {
        const int one = 1;
        Vendor<T>::tbsv(&u, &t, &d, &n, &k, ab, &ldab, x, &one, 1, 1, 1);
    }
    static void copy(int n, const T* x, T* y) {
        const int one = 1;
        Vendor<T>::copy(&n, x, &one, y, &one);
    }
    static void trmv(char u, char t, char d, int n, const T* a, int lda, T* x) {
        const int one = 1;
        Vendor<T>::trmv(&u, &t, &d, &n, a, &lda, x, &one, 1, 1, 1);
    }
    static void tpmv(char u, char t, char d, int n, const T* ap, T* x) {
        const int one = 1;
        Vendor<T>::tpmv(&u, &t, &d, &n, ap, x, &one, 1, 1, 1);
    }
    static void tbmv(char u, char t, char d, int n, int k, const T* ab, int ldab, T* x) {
        const int one = 1;
        Vendor<T>::tbmv(&u, &t, &d, &n, &k, ab, &ldab, x, &one, 1, 1, 1);
    }
};

template <class T> struct Blas;

template <> struct Blas<double> : Level2<double> {
    static double asum(int n, const double* x) { const int one = 1; return vendor::dasum(&n, x, &one); }
    static double size1(const double* x) { return x[0] < 0 ? -x[0] : x[0]; }
    static int iamax(int n, const double* x) { const int one = 1; return vendor::idamax(&n, x, &one); }
    static void scal(int n, double r, double* x) { const int one = 1; vendor::dscal(&n, &r, x, &one); }
    static void rscal(int n, double r, double* x) { scal(n, r, x); }
    static void axpy(int n, double a, const double* x, double* y) {
        const int one = 1;
        vendor::daxpy(&n, &a, x, &one, y, &one);
    }
    static double dot(int n, const double* x, const double* y, bool) {
        const int one = 1;
        return vendor::ddot(&n, x, &one, y, &one);
    }
    static double safe_min() { return x02amfn_(); }
    static double eps() { return x02ajfn_(); }
};

template <> struct Blas<float> : Level2<float> {
    static float asum(int n, const float* x) { const int one = 1; return vendor::sasum(&n, x, &one); }
    static float size1(const float* x) { return x[0] < 0 ? -x[0] : x[0]; }
    static int iamax(int n, const float* x) { const int one = 1; return vendor::isamax(&n, x, &one); }
    static void scal(int n, float r, float* x) { const int one = 1; vendor::sscal(&n, &r, x, &one); }
    static void rscal(int n, float r, float* x) { scal(n, r, x); }
    static void axpy(int n, float a, const float* x, float* y) {
        const int one = 1;
        vendor::saxpy(&n, &a, x, &one, y, &one);
    }
    static float dot(int n, const float* x, const float* y, bool) {
        const int one = 1;
        return vendor::sdot(&n, x, &one, y, &one);
    }
    static float safe_min() { return x02amen_(); }
    static float eps() { return x02ajen_(); }
};

template <> struct Blas<std::complex<double>> : Level2<std::complex<double>> {
    using T = std::complex<double>;
    static double asum(int n, const T* x) { const int one = 1; return vendor::dzasum(&n, x, &one); }
    static double size1(const T* x) { return asum(1, x); }
    static int iamax(int n, const T* x) { const int one = 1; return vendor::izamax(&n, x, &one); }
    static void scal(int n, double r, T* x) { const int one = 1; vendor::zdscal(&n, &r, x, &one); }
    static void rscal(int n, double r, double* x) { Blas<double>::scal(n, r, x); }
    static void axpy(int n, T a, const T* x, T* y) {
        const int one = 1;
        vendor::zaxpy(&n, &a, x, &one, y, &one);
    }
    static T dot(int n, const T* x, const T* y, bool conj) {
        const int one = 1;
        return conj ? f06gbfn_(&n, x, &one, y, &one) : f06gafn_(&n, x, &one, y, &one);
    }
    static T safe_div(T a, T b) {
        int fail = 0;
        return f06clfn_(&a, &b, &fail);
    }
    static double safe_min() { return x02amfn_(); }
    static double eps() { return x02ajfn_(); }
};

template <> struct Blas<std::complex<float>> : Level2<std::complex<float>> {
    using T = std::complex<float>;
    // The vendor's scasum (OpenBLAS 0.3.21) loses elements when n is not a
    // multiple of 8; the sum of |Re| + |Im| is taken here, in index order.
    static float asum(int n, const T* x) {
        float s = 0.0f;
        for (int i = 0; i < n; ++i) s += std::fabs(x[i].real()) + std::fabs(x[i].imag());
        return s;
    }
    static float size1(const T* x) { return asum(1, x); }
    static int iamax(int n, const T* x) { const int one = 1; return vendor::icamax(&n, x, &one); }
    static void scal(int n, float r, T* x) { const int one = 1; vendor::csscal(&n, &r, x, &one); }
    static void rscal(int n, float r, float* x) { Blas<float>::scal(n, r, x); }
    static void axpy(int n, T a, const T* x, T* y) {
        const int one = 1;
        vendor::caxpy(&n, &a, x, &one, y, &one);
    }
    static T dot(int n, const T* x, const T* y, bool conj) {
        const int one = 1;
        return conj ? f06gben_(&n, x, &one, y, &one) : f06gaen_(&n, x, &one, y, &one);
    }
    static T safe_div(T a, T b) {
        int fail = 0;
        return f06clen_(&a, &b, &fail);
    }
    static float safe_min() { return x02amen_(); }
    static float eps() { return x02ajen_(); }
};

// ---- storage forms of a triangle -----------------------------------------
// Each gives, for column j (from 0), its diagonal element and the stored
// off-diagonal part inside the triangle (or band): `len` elements from `ptr`,
// standing in rows `first`, first + 1, ....

template <class T> struct Column {
    const T* ptr;
    int first;
    int len;
};

template <class T> struct Full {
    static constexpr bool full = true;
    const T* a;
    int lda;
    const T& diag(int j) const { return a[j + static_cast<idx>(j) * lda]; }
    Column<T> off(bool upper, int n, int j) const {
        if (upper) return {a + static_cast<idx>(j) * lda, 0, j};
        return {a + (j + 1) + static_cast<idx>(j) * lda, j + 1, n - 1 - j};
    }
    void solve(char u, char t, char d, int n, T* x) const { Blas<T>::trsv(u, t, d, n, a, lda, x); }
    void multiply(char u, char t, char d, int n, T* x) const { Blas<T>::trmv(u, t, d, n, a, lda, x); }
};

// Packed: column j of 'U' starts at j(j+1)/2 with its diagonal last; column j
// of 'L' starts with its diagonal at j·n − j(j−1)/2. Positions in 64 bits.
template <class T> struct Packed {
    static constexpr bool full = false;
    const T* ap;
    bool upper;
    int n;
    idx start(int j) const {
        const idx jj = j;
        return upper ? jj * (jj + 1) / 2 : jj * n - jj * (jj - 1) / 2;
    }
    const T& diag(int j) const { return ap[upper ? start(j) + j : start(j)]; }
    Column<T> off(bool up, int nn, int j) const {
        if (up) return {ap + start(j), 0, j};
        return {ap + start(j) + 1, j + 1, nn - 1 - j};
    }
    void solve(char u, char t, char d, int nn, T* x) const { Blas<T>::tpsv(u, t, d, nn, ap, x); }
    void multiply(char u, char t, char d, int nn, T* x) const { Blas<T>::tpmv(u, t, d, nn, ap, x); }
};

// Symmetric band storage with kd off-diagonals: 'U' A(i, j) in row kd + i − j,
// 'L' in row i − j.
template <class T> struct Band {
    static constexpr bool full = false;
    const T* ab;
    int kd, ldab;
    bool upper;
    const T& diag(int j) const { return ab[(upper ? kd : 0) + static_cast<idx>(j) * ldab]; }
    Column<T> off(bool up, int n, int j) const {
        if (up) {
            const int len = j < kd ? j : kd;
            return {ab + (kd - len) + static_cast<idx>(j) * ldab, j - len, len};
        }
        const int len = n - 1 - j < kd ? n - 1 - j : kd;
        return {ab + 1 + static_cast<idx>(j) * ldab, j + 1, len};
    }
    void solve(char u, char t, char d, int n, T* x) const { Blas<T>::tbsv(u, t, d, n, kd, ab, ldab, x); }
    void multiply(char u, char t, char d, int n, T* x) const { Blas<T>::tbmv(u, t, d, n, kd, ab, ldab, x); }
};

}  // namespace qv::tri
