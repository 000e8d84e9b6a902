// The library's own band LU factorisations and band solves, one template per
// routine over the element type. Indices in the comments and in the index
// helpers are 1-based, as in the layout they describe: element A(i, j) of the
// band stands in row KV+1+i-j of column j (KV = KL+KU), the multipliers of
// column j in rows KV+2 to KV+1+KL. The sheared view at column J is the band
// array addressed as a full matrix with element (1,1) at AB(KV+1, J) and
// leading dimension LDAB-1, so band element (i, j) is view element
// (i-J+1, j-J+1).
#pragma once
#include <complex>
#include <cstddef>

#include "qorvex/f06_level3.h"
#include "qorvex/f07_band_own.h"
#include "qorvex/f07_chol.h"
#include "qorvex/f07_chol_special.h"
#include "qorvex/f07_lu.h"
#include "qorvex/frame.h"
#include "qv/field.hpp"
#include "qv/vendor.hpp"
#include "qv/vendor_level2.hpp"

namespace qv::gbown {

using idx = std::ptrdiff_t;
inline int imax(int a, int b) { return a > b ? a : b; }
inline int imin(int a, int b) { return a < b ? a : b; }

// Element (i, j), 1-based, of a column-major array with leading dimension ld.
template <class T> inline T* at(T* a, int ld, int i, int j) { return a + (i - 1) + static_cast<idx>(j - 1) * ld; }

// The calls the band LU and solves make, by element type.
template <class T> struct Ops;

template <> struct Ops<double> {
    using T = double;
    static int iamax(int n, const T* x) { const int one = 1; return vendor::idamax(&n, x, &one); }
    static void swap(int n, T* x, int incx, T* y, int incy) { vendor::dswap(&n, x, &incx, y, &incy); }
    static void scal(int n, T a, T* x) { const int one = 1; vendor::dscal(&n, &a, x, &one); }
    static void copy(int n, const T* x, T* y) { const int one = 1; vendor::dcopy(&n, x, &one, y, &one); }
    static void ger(int m, int n, const T* x, int incx, const T* y, int incy, T* a, int lda) {
        const T m1 = -1.0;
        vendor::dger(&m, &n, &m1, x, &incx, y, &incy, a, &lda);
    }
    static void gemm(int m, int n, int k, const T* a, int lda, const T* b, int ldb, T* c, int ldc) {
        const T m1 = -1.0, p1 = 1.0;
        vendor::dgemm("N", "N", &m, &n, &k, &m1, a, &lda, b, &ldb, &p1, c, &ldc, 1, 1);
    }
    // The library's own triangular solve with a unit lower triangle.
    static void trsm(int m, int n, const T* a, int lda, T* b, int ldb) {
        const T p1 = 1.0;
        dtrsm_("L", "L", "N", "U", &m, &n, &p1, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void laswp(int n, T* a, int lda, int k1, int k2, const int* ipiv) {
        const int one = 1;
        f07adyn_(&n, a, &lda, &k1, &k2, ipiv, &one);
    }
    static void gemv(const char* t, int tl, int m, int n, const T* a, int lda, const T* x, T* y, int incy) {
        const T m1 = -1.0, p1 = 1.0;
        const int one = 1;
        vendor::dgemv(t, &m, &n, &m1, a, &lda, x, &one, &p1, y, &incy, static_cast<vendor::len_t>(tl));
    }
    static void axpy(int n, T a, const T* x, T* y) {
        const int one = 1;
        vendor::daxpy(&n, &a, x, &one, y, &one);
    }
    static T dot(int n, const T* x, const T* y, bool) {
        const int one = 1;
        return vendor::ddot(&n, x, &one, y, &one);
    }
    static void trsm_band(const char* t, int tl, int n, int kd, int nrhs, const T* ab, int ldab, T* b, int ldb) {
        f07heyn_("Upper", t, "Non-unit", &n, &kd, &nrhs, ab, &ldab, b, &ldb, 5, tl, 8);
    }
};

template <> struct Ops<std::complex<double>> {
    using T = std::complex<double>;
    static int iamax(int n, const T* x) { const int one = 1; return vendor::izamax(&n, x, &one); }
    static void swap(int n, T* x, int incx, T* y, int incy) { vendor::zswap(&n, x, &incx, y, &incy); }
    static void scal(int n, T a, T* x) { const int one = 1; vendor::zscal(&n, &a, x, &one); }
    static void copy(int n, const T* x, T* y) { const int one = 1; vendor::zcopy(&n, x, &one, y, &one); }
    static void ger(int m, int n, const T* x, int incx, const T* y, int incy, T* a, int lda) {
        const T m1(-1.0, 0.0);
        vendor::zgeru(&m, &n, &m1, x, &incx, y, &incy, a, &lda);
    }
    static void gemm(int m, int n, int k, const T* a, int lda, const T* b, int ldb, T* c, int ldc) {
        const T m1(-1.0, 0.0), p1(1.0, 0.0);
        vendor::zgemm("N", "N", &m, &n, &k, &m1, a, &lda, b, &ldb, &p1, c, &ldc, 1, 1);
    }
    static void trsm(int m, int n, const T* a, int lda, T* b, int ldb) {
        const T p1(1.0, 0.0);
        ztrsm_("L", "L", "N", "U", &m, &n, &p1, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void laswp(int n, T* a, int lda, int k1, int k2, const int* ipiv) {
        const int one = 1;
        f07aryn_(&n, a, &lda, &k1, &k2, ipiv, &one);
    }
    static void gemv(const char* t, int tl, int m, int n, const T* a, int lda, const T* x, T* y, int incy) {
        const T m1(-1.0, 0.0), p1(1.0, 0.0);
        const int one = 1;
        vendor::zgemv(t, &m, &n, &m1, a, &lda, x, &one, &p1, y, &incy, static_cast<vendor::len_t>(tl));
    }
    static void axpy(int n, T a, const T* x, T* y) {
        const int one = 1;
        vendor::zaxpy(&n, &a, x, &one, y, &one);
    }
    // The unconjugated (zdotu) or conjugated (zdotc) dot product.
    static T dot(int n, const T* x, const T* y, bool conj) {
        T r(0.0, 0.0);
        if (conj) vendor::cblas_zdotc_sub(n, x, 1, y, 1, &r);
        else vendor::cblas_zdotu_sub(n, x, 1, y, 1, &r);
        return r;
    }
    static void trsm_band(const char* t, int tl, int n, int kd, int nrhs, const T* ab, int ldab, T* b, int ldb) {
        f07hsyn_("Upper", t, "Non-unit", &n, &kd, &nrhs, ab, &ldab, b, &ldb, 5, tl, 8);
    }
};

// Exactly zero: compares equal to 0 (−0 counts, a NaN does not); a complex
// element when both parts do.
template <class T> inline bool zero(const T& x) {
    if constexpr (is_complex_v<T>) return x.real() == 0.0 && x.imag() == 0.0;
    else return x == 0.0;
}

// Sets INFO = −pos and reports bad argument `pos` under a 13-character text.
inline void reject(int* info, const char* text, int pos) {
    *info = -pos;
    f06aazn_(text, &pos, 13);
}

// Clears the fill-in of columns first to last: rows KV−j+2 to KL of column j
// (the rows above the band's top row that lie in the fill-in rows).
template <class T> void clear_fill(T* ab, int ldab, int kl, int kv, int first, int last) {
    for (int j = first; j <= last; ++j)
        for (int i = imax(1, kv - j + 2); i <= kl; ++i) *at(ab, ldab, i, j) = T(0);
}

// ---- serial unblocked (GBTF2) -------------------------------------------------
template <class T> void gbtf2(int m, int n, int kl, int ku, T* ab, int ldab, int* ipiv, int* info) {
    using O = Ops<T>;
    const int kv = ku + kl;
    const int sh = ldab - 1;
    auto AB = [&](int i, int j) { return at(ab, ldab, i, j); };
    clear_fill(ab, ldab, kl, kv, ku + 2, imin(kv, n));
    int ju = 1;
    for (int j = 1; j <= imin(m, n); ++j) {
        if (j + kv <= n && kl > 0)
            for (int i = 1; i <= kl; ++i) *AB(i, j + kv) = T(0);
        const int km = imin(kl, m - j);
        const int jp = O::iamax(km + 1, AB(kv + 1, j));
        ipiv[j - 1] = jp + j - 1;
        if (!zero(*AB(kv + jp, j))) {
            ju = imax(ju, imin(j + ku + jp - 1, n));
            if (jp != 1) O::swap(ju - j + 1, AB(kv + jp, j), sh, AB(kv + 1, j), sh);
            if (km > 0) {
                O::scal(km, recip(*AB(kv + 1, j)), AB(kv + 2, j));
                if (ju > j) O::ger(km, ju - j, AB(kv + 2, j), 1, AB(kv, j + 1), sh, AB(kv + 1, j + 1), sh);
            }
        } else if (*info == 0) {
            *info = j;
        }
    }
}

template <class T> void gbtf2_checked(int m, int n, int kl, int ku, T* ab, int ldab, int* ipiv, int* info,
                                       const char* text) {
    *info = 0;
    if (m < 0) return reject(info, text, 1);
    if (n < 0) return reject(info, text, 2);
    if (kl < 0) return reject(info, text, 3);
    if (ku < 0) return reject(info, text, 4);
    if (ldab < 2 * kl + ku + 1) return reject(info, text, 6);
    if (m == 0 || n == 0) return;
    gbtf2(m, n, kl, ku, ab, ldab, ipiv, info);
}

// ---- serial blocked (GBTRF with the block size passed in) ----------------------
inline constexpr int kNbMax = 64;
inline constexpr int kLdWork = kNbMax + 1;

template <class T> void gbtrf(int m, int n, int kl, int ku, T* ab, int ldab, int* ipiv, int* info, int* nbarg,
                              const char* text, const char* text2) {
    using O = Ops<T>;
    *info = 0;
    if (m < 0) return reject(info, text, 1);
    if (n < 0) return reject(info, text, 2);
    if (kl < 0) return reject(info, text, 3);
    if (ku < 0) return reject(info, text, 4);
    if (ldab < 2 * kl + ku + 1) return reject(info, text, 6);
    if (m == 0 || n == 0) return;
    int nb = *nbarg;
    bool unblocked;
    if (nb > kNbMax) {
        nb = kNbMax;
        *nbarg = kNbMax;
        unblocked = kl < kNbMax;
    } else {
        unblocked = nb < 2 || nb > kl;
    }
    if (unblocked) return gbtf2_checked(m, n, kl, ku, ab, ldab, ipiv, info, text2);

    const int kv = ku + kl;
    const int sh = ldab - 1;
    constexpr int lw = kLdWork;
    T work13[kLdWork * kNbMax];
    T work31[kLdWork * kNbMax];
    auto AB = [&](int i, int j) { return at(ab, ldab, i, j); };
    auto W13 = [&](int i, int j) { return at(work13, lw, i, j); };
    auto W31 = [&](int i, int j) { return at(work31, lw, i, j); };
    for (int j = 1; j <= nb; ++j)
        for (int i = 1; i < j; ++i) *W13(i, j) = T(0);
    for (int j = 1; j <= nb; ++j)
        for (int i = j + 1; i <= nb; ++i) *W31(i, j) = T(0);
    clear_fill(ab, ldab, kl, kv, ku + 2, imin(kv, n));
    int ju = 1;
    const int mn = imin(m, n);
    for (int j = 1; j <= mn; j += nb) {
        const int jb = imin(nb, mn - j + 1);
        const int i2 = imin(kl - jb, m - j - jb + 1);
        const int i3 = imin(jb, m - j - kl + 1);
        for (int jj = j; jj <= j + jb - 1; ++jj) {
            if (jj + kv <= n && kl > 0)
                for (int i = 1; i <= kl; ++i) *AB(i, jj + kv) = T(0);
            const int km = imin(kl, m - jj);
            const int jp = O::iamax(km + 1, AB(kv + 1, jj));
            ipiv[jj - 1] = jp + jj - j;
            if (!zero(*AB(kv + jp, jj))) {
                ju = imax(ju, imin(jj + ku + jp - 1, n));
                if (jp != 1) {
                    if (jp + jj - 1 < j + kl) {
                        O::swap(jb, AB(kv + 1 + jj - j, j), sh, AB(kv + jp + jj - j, j), sh);
                    } else {
                        O::swap(jj - j, AB(kv + 1 + jj - j, j), sh, W31(jp + jj - j - kl, 1), lw);
                        O::swap(j + jb - jj, AB(kv + 1, jj), sh, AB(kv + jp, jj), sh);
                    }
                }
                O::scal(km, recip(*AB(kv + 1, jj)), AB(kv + 2, jj));
                const int jm = imin(ju, j + jb - 1);
                if (jm > jj) O::ger(km, jm - jj, AB(kv + 2, jj), 1, AB(kv, jj + 1), sh, AB(kv + 1, jj + 1), sh);
            } else if (*info == 0) {
                *info = jj;
            }
            const int nw = imin(jj - j + 1, i3);
            if (nw > 0) O::copy(nw, AB(kv + kl + 1 - jj + j, jj), W31(1, jj - j + 1));
        }
        if (j + jb <= n) {
            const int j2 = imin(ju - j + 1, kv) - jb;
            const int j3 = imax(0, ju - j - kv + 1);
            O::laswp(j2, AB(kv + 1 - jb, j + jb), sh, 1, jb, ipiv + (j - 1));
            for (int i = j; i <= j + jb - 1; ++i) ipiv[i - 1] += j - 1;
            const int k2 = j - 1 + jb + j2;
            for (int i = 1; i <= j3; ++i) {
                const int jj = k2 + i;
                for (int ii = j + i - 1; ii <= j + jb - 1; ++ii) {
                    const int ip = ipiv[ii - 1];
                    if (ip != ii) {
                        const T t = *AB(kv + 1 + ii - jj, jj);
                        *AB(kv + 1 + ii - jj, jj) = *AB(kv + 1 + ip - jj, jj);
                        *AB(kv + 1 + ip - jj, jj) = t;
                    }
                }
            }
            if (j2 > 0) {
                O::trsm(jb, j2, AB(kv + 1, j), sh, AB(kv + 1 - jb, j + jb), sh);
                if (i2 > 0) O::gemm(i2, j2, jb, AB(kv + 1 + jb, j), sh, AB(kv + 1 - jb, j + jb), sh, AB(kv + 1, j + jb), sh);
                if (i3 > 0) O::gemm(i3, j2, jb, work31, lw, AB(kv + 1 - jb, j + jb), sh, AB(kv + kl + 1 - jb, j + jb), sh);
            }
            if (j3 > 0) {
                for (int jj = 1; jj <= j3; ++jj)
                    for (int ii = jj; ii <= jb; ++ii) *W13(ii, jj) = *AB(ii - jj + 1, jj + j + kv - 1);
                O::trsm(jb, j3, AB(kv + 1, j), sh, work13, lw);
                if (i2 > 0) O::gemm(i2, j3, jb, AB(kv + 1 + jb, j), sh, work13, lw, AB(1 + jb, j + kv), sh);
                if (i3 > 0) O::gemm(i3, j3, jb, work31, lw, work13, lw, AB(1 + kl, j + kv), sh);
                for (int jj = 1; jj <= j3; ++jj)
                    for (int ii = jj; ii <= jb; ++ii) *AB(ii - jj + 1, jj + j + kv - 1) = *W13(ii, jj);
            }
        } else {
            for (int i = j; i <= j + jb - 1; ++i) ipiv[i - 1] += j - 1;
        }
        for (int jj = j + jb - 1; jj >= j; --jj) {
            const int jp = ipiv[jj - 1] - jj + 1;
            if (jp != 1) {
                if (jp + jj - 1 < j + kl) O::swap(jj - j, AB(kv + 1 + jj - j, j), sh, AB(kv + jp + jj - j, j), sh);
                else O::swap(jj - j, AB(kv + 1 + jj - j, j), sh, W31(jp + jj - j - kl, 1), lw);
            }
            const int nw = imin(i3, jj - j + 1);
            if (nw > 0) O::copy(nw, W31(1, jj - j + 1), AB(kv + kl + 1 - jj + j, jj));
        }
    }
}

// ---- blocked parallel: the pieces outside the region ---------------------------

// Interchanges of rows k1 to k2 in n columns; a points at row k1 and ipiv at
// its entry, the rows in ipiv counted like k1 and k2.
template <class T> void swap_rows(int n, T* a, int lda, int k1, int k2, const int* ipiv, int incx) {
    if (incx >= 1) {
        for (int c = 0; c < n; ++c) {
            T* col = a + static_cast<idx>(c) * lda;
            for (int k = k1; k <= k2; ++k) {
                const int p = ipiv[k - k1];
                if (p != k) {
                    const T t = col[k - k1];
                    col[k - k1] = col[p - k1];
                    col[p - k1] = t;
                }
            }
        }
        return;
    }
    for (int k = k1; k <= k2; ++k) {
        const int p = ipiv[k - k1];
        Ops<T>::swap(n, a + (k - k1), lda, a + (p - k1), lda);
    }
}

// The same on the lower triangle of an n-column block: in column c (from 0)
// only rows k1+c to k2 are exchanged.
template <class T> void swap_rows_lower(int n, T* a, int lda, int k1, int k2, const int* ipiv) {
    for (int c = 0; c < n; ++c) {
        T* col = a + static_cast<idx>(c) * lda;
        for (int k = k1 + c; k <= k2; ++k) {
            const int p = ipiv[k - k1];
            if (p != k) {
                const T t = col[k - k1];
                col[k - k1] = col[p - k1];
                col[p - k1] = t;
            }
        }
    }
}

// One step's plan for thread tid of t: next panel width nb and the share
// (c1, nc) of the n2 columns within KV of the previous panel; the n3 columns
// beyond them belong to the last thread of the plan.
inline void plan(int t, int tid, int s, int n2, int n3, int* ntp, int* nb, int* c1, int* nc, int* nbc) {
    auto ceil_div = [](int a, int b) { return (a + b - 1) / b; };
    *nbc = 32;
    if (t < 2) {
        *ntp = t;
        *nb = imin(n2, 32);
        *c1 = s;
        *nc = n2;
        return;
    }
    if (n3 == 0 && n2 <= 8) {
        *ntp = 1;
        *nb = n2;
        *c1 = tid == 0 ? s : s + n2;
        *nc = tid == 0 ? n2 : 0;
        return;
    }
    const int q = n2 + n3;
    int l;
    if (n2 <= 8 || ceil_div(q + 8, t) < 16) {
        *nb = 8;
        *ntp = imax(1, (q + 8) / 16);
        l = ceil_div(q + 8, *ntp);
    } else {
        *ntp = t;
        *nb = 8;
        l = ceil_div(q + 8, t);
        if (n2 > 16 && ceil_div(q + 16, t) >= 32) {
            *nb = 16;
            l = ceil_div(q + 16, t);
        }
    }
    const int nc0 = imin(n2, l - *nb);
    if (tid == 0) {
        *c1 = s;
        *nc = nc0;
    } else if (tid < *ntp) {
        const int tp = *ntp - 1, k = tid - 1, r = q - nc0;
        *c1 = s + nc0 + k * (r / tp) + imin(k, r % tp);
        const int share = (r + tp - 1 - k) / tp;
        *nc = tid < *ntp - 1 ? imin(share, s + n2 - *c1) : imax(0, share - n3);
    } else {
        *c1 = s + n2;
        *nc = 0;
    }
}

// Factorises columns jj to jj+kb-1 (kb <= 4) of a panel of `rows` rows in the
// sheared view a, and copies their multipliers into the slot w; the slot's
// multipliers then carry the sub-block's later interchanges, those in a not.
template <class T> void subblock(int rows, int jj, int kb, int kl, T* w, int ldw, T* a, int lda, int* ipiv,
                                 int* info) {
    auto A = [&](int i, int j) -> T& { return *at(a, lda, i, j); };
    auto W = [&](int i, int j) -> T& { return *at(w, ldw, i, j); };
    *info = 0;
    const int jend = jj + kb - 1;
    for (int j = jj; j <= jend; ++j) {
        const int last = imin(rows, j + kl);
        const int p = j - 1 + Ops<T>::iamax(last - j + 1, &A(j, j));
        ipiv[j - 1] = p;
        if (zero(A(p, j))) {
            if (*info == 0) *info = j;
            for (int i = j + 1; i <= rows; ++i) W(i, j) = T(0);
        } else {
            if (p != j)
                for (int c = j; c <= jend; ++c) {
                    const T t = A(j, c);
                    A(j, c) = A(p, c);
                    A(p, c) = t;
                }
            const T r = recip(A(j, j));
            for (int i = j + 1; i <= last; ++i) {
                A(i, j) = mul(A(i, j), r);
                W(i, j) = A(i, j);
            }
            for (int i = last + 1; i <= rows; ++i) W(i, j) = T(0);
        }
        for (int c = j + 1; c <= jend; ++c) {
            const T u = A(j, c);
            for (int i = j + 1; i <= last; ++i) A(i, c) -= mul(A(i, j), u);
        }
    }
    for (int j = jj; j <= jend - 1; ++j)
        for (int i = j + 1; i <= jend; ++i) {
            const int p = ipiv[i - 1];
            if (p != i) {
                const T t = W(i, j);
                W(i, j) = W(p, j);
                W(p, j) = t;
            }
        }
}

// Rank-4 update of the nr panel columns right of a sub-block: u the four rows
// of the sub-block in those columns, c the rows below; d the slot's 4 by 4
// diagonal block, l the slot below it. Column c0 of c is updated in its first
// min(mr, kl+1+c0) rows (kl = ldmin - kv1).
template <class T> void rank4(int mr, int nr, const T* l, int ldl, const T* d, int ldd, T* u, int ldu, T* c, int ldc,
                              int kl) {
    const T d21 = d[1], d31 = d[2], d41 = d[3];
    const T d32 = d[2 + ldd], d42 = d[3 + ldd], d43 = d[3 + 2 * static_cast<idx>(ldd)];
    const T* l1 = l;
    const T* l2 = l + ldl;
    const T* l3 = l + 2 * static_cast<idx>(ldl);
    const T* l4 = l + 3 * static_cast<idx>(ldl);
    for (int c0 = 0; c0 < nr; ++c0) {
        T* uc = u + static_cast<idx>(c0) * ldu;
        T* cc = c + static_cast<idx>(c0) * ldc;
        const T u1 = uc[0];
        const T u2 = uc[1] - mul(d21, u1);
        const T u3 = uc[2] - mul(d31, u1) - mul(d32, u2);
        const T u4 = uc[3] - mul(d41, u1) - mul(d42, u2) - mul(d43, u3);
        uc[1] = u2;
        uc[2] = u3;
        uc[3] = u4;
        const int rows = imin(mr, kl + 1 + c0);
        for (int i = 0; i < rows; ++i)
            cc[i] = cc[i] - mul(l1[i], u1) - mul(l2[i], u2) - mul(l3[i], u3) - mul(l4[i], u4);
    }
}

// Factorises a panel of jb columns in sub-blocks of 4 and copies it into the
// slot w (leading dimension ldw = rows); ipiv receives panel rows.
template <class T> void panel(int rows, int jb, int kl, T* w, int ldw, T* a, int lda, int* ipiv, int* info) {
    *info = 0;
    for (int jj = 1; jj <= jb; jj += 4) {
        const int kb = imin(4, jb - jj + 1);
        int sinfo = 0;
        subblock(rows, jj, kb, kl, w, ldw, a, lda, ipiv, &sinfo);
        if (*info == 0 && sinfo > 0) *info = sinfo;
        if (jj > 1) swap_rows(jj - 1, at(w, ldw, jj, 1), ldw, jj, jj + kb - 1, ipiv + (jj - 1), 1);
        if (jj + kb <= jb) {
            const int nr = jb - jj - kb + 1;
            swap_rows(nr, at(a, lda, jj, jj + kb), lda, jj, jj + kb - 1, ipiv + (jj - 1), 1);
            rank4(rows - jj - 3, nr, at(w, ldw, jj + 4, jj), ldw, at(w, ldw, jj, jj), ldw, at(a, lda, jj, jj + 4), lda,
                  at(a, lda, jj + 4, jj + 4), lda, kl);
        }
    }
}

// Update of nc columns (a: the sheared view at row k1 of their first column)
// with the panel of jb columns from column k1, whose slot is w.
template <class T> void update(int rows, int nc, int k1, int jb, const T* w, int ldw, T* a, int lda, const int* ipiv) {
    swap_rows(nc, a, lda, k1, k1 + jb - 1, ipiv, 1);
    Ops<T>::trsm(jb, nc, w, ldw, a, lda);
    if (rows > jb) Ops<T>::gemm(rows - jb, nc, jb, w + jb, ldw, a, lda, a + jb, lda);
}

// ---- column-cyclic: pivot of one column and the update of others -------------

// col points at A(j, j); km elements below the diagonal; jp the global row.
template <class T> void pivot_column(int j, int km, int* jp, T* col, int* info) {
    *jp = j - 1 + Ops<T>::iamax(km + 1, col);
    if (*jp != j) {
        const T t = col[*jp - j];
        col[*jp - j] = col[0];
        col[0] = t;
    }
    if (zero(col[0])) {
        if (*info == 0) *info = j;
        return;
    }
    if (km > 0) {
        const T r = recip(col[0]);
        for (int i = 1; i <= km; ++i) col[i] = mul(col[i], r);
    }
}

// The elimination step of column j-1 on columns c1 to c2: col points at
// A(j-1, j-1), b at A(j-1, c1).
template <class T> void eliminate_columns(int j, int km, int c1, int c2, int jp, const T* col, T* b, int lda) {
    const int off = jp - (j - 1);
    for (int c = c1; c <= c2; ++c) {
        T* bc = b + static_cast<idx>(c - c1) * lda;
        const T t = bc[off];
        bc[off] = bc[0];
        bc[0] = t;
        for (int i = 1; i <= km; ++i) bc[i] -= mul(col[i], t);
    }
}

}  // namespace qv::gbown
