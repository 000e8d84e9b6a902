// Elementary and block reflectors, one template for the real and the complex
// kernels. H = I - tau v vᵀ (complex I - tau v vᴴ) with the unit element of v
// implied; a block of K of them is I - V T Vᵀ (Vᴴ) with T triangular. The
// kernels check nothing: they are the building blocks that every orthogonal
// factorisation and reduction of the library calls in its inner loops.
#pragma once
#include <cmath>
#include <complex>
#include <cstddef>

#include "f/f06_l3_vendor.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_real.h"
#include "qorvex/f07_chol.h"
#include "qorvex/f08_qr.h"
#include "qorvex/frame.h"
#include "qv/field.hpp"
#include "qv/selector.hpp"
#include "qv/vendor.hpp"
#include "qv/vendor_level2.hpp"
#include "qv/vendor_level3.hpp"

// The conjugation of a strided complex vector (positive-definite systems).

namespace qv::qr {

using idx = std::ptrdiff_t;
using qv::sel::letter;

// Element (i, j), from 0, of a column-major array; a negative leading
// dimension counts as 0 in the address arithmetic.
template <class P>
inline P at(P a, int ld, int i, int j) {
    return a + i + static_cast<idx>(ld < 0 ? 0 : ld) * j;
}

// ---- the vendor's level-1 to level-3 calls by element type ----------------
template <class T> struct Blas;

template <> struct Blas<double> {
    using T = double;
    static constexpr const char* ct = "Transpose";
    static double nrm2(int n, const T* x, int incx) { return vendor::dnrm2(&n, x, &incx); }
    static void scal(int n, T a, T* x, int incx) { vendor::dscal(&n, &a, x, &incx); }
    static void rscal(int n, double r, T* x, int incx) { vendor::dscal(&n, &r, x, &incx); }
    static void copy(int n, const T* x, int incx, T* y, int incy) { vendor::dcopy(&n, x, &incx, y, &incy); }
    static void gemv(const char* tr, int m, int n, T alpha, const T* a, int lda, const T* x, int incx, T beta, T* y,
                     int incy) {
        vendor::dgemv(tr, &m, &n, &alpha, a, &lda, x, &incx, &beta, y, &incy, 1);
    }
    // a := a + alpha x yᵀ (complex: x yᴴ).
    static void gerc(int m, int n, T alpha, const T* x, int incx, const T* y, int incy, T* a, int lda) {
        vendor::dger(&m, &n, &alpha, x, &incx, y, &incy, a, &lda);
    }
    static void trmv(const char* ul, int n, const T* a, int lda, T* x) {
        const int one = 1;
        vendor::dtrmv(ul, "No transpose", "Non-unit", &n, a, &lda, x, &one, 1, 1, 1);
    }
    static void trmm_right(const char* ul, const char* tr, const char* diag, int m, int n, const T* a, int lda, T* b,
                           int ldb) {
        const T one = 1;
        vendor::dtrmm("Right", ul, tr, diag, &m, &n, &one, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void gemm(const char* ta, const char* tb, int m, int n, int k, T alpha, const T* a, int lda, const T* b,
                     int ldb, T* c, int ldc) {
        const T one = 1;
        vendor::dgemm(ta, tb, &m, &n, &k, &alpha, a, &lda, b, &ldb, &one, c, &ldc, 1, 1);
    }
    static void conjugate(int, T*, int) {}
};

template <> struct Blas<std::complex<double>> {
    using T = std::complex<double>;
    static constexpr const char* ct = "Conjugate transpose";
    static double nrm2(int n, const T* x, int incx) { return vendor::dznrm2(&n, x, &incx); }
    static void scal(int n, T a, T* x, int incx) { vendor::zscal(&n, &a, x, &incx); }
    static void rscal(int n, double r, T* x, int incx) { vendor::zdscal(&n, &r, x, &incx); }
    static void copy(int n, const T* x, int incx, T* y, int incy) { vendor::zcopy(&n, x, &incx, y, &incy); }
    static void gemv(const char* tr, int m, int n, T alpha, const T* a, int lda, const T* x, int incx, T beta, T* y,
                     int incy) {
        vendor::zgemv(tr, &m, &n, &alpha, a, &lda, x, &incx, &beta, y, &incy, 1);
    }
    static void gerc(int m, int n, T alpha, const T* x, int incx, const T* y, int incy, T* a, int lda) {
        vendor::zgerc(&m, &n, &alpha, x, &incx, y, &incy, a, &lda);
    }
    static void trmv(const char* ul, int n, const T* a, int lda, T* x) {
        const int one = 1;
        vendor::ztrmv(ul, "No transpose", "Non-unit", &n, a, &lda, x, &one, 1, 1, 1);
    }
    static void trmm_right(const char* ul, const char* tr, const char* diag, int m, int n, const T* a, int lda, T* b,
                           int ldb) {
        const T one = 1.0;
        vendor::ztrmm("Right", ul, tr, diag, &m, &n, &one, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void gemm(const char* ta, const char* tb, int m, int n, int k, T alpha, const T* a, int lda, const T* b,
                     int ldb, T* c, int ldc) {
        const T one = 1.0;
        vendor::zgemm(ta, tb, &m, &n, &k, &alpha, a, &lda, b, &ldb, &one, c, &ldc, 1, 1);
    }
    // Conjugates n elements with stride inc in place.
    static void conjugate(int n, T* x, int inc) { f07fryn_(&n, x, &inc); }
};

// ---- generating a reflector -----------------------------------------------

// sqrt(x² + y² + z²) without overflow; the largest magnitude skips a NaN
// when a later component is a number, and a zero largest magnitude returns
// the plain sum so that a skipped NaN still comes out.
inline double length3(double x, double y, double z) {
    const double a = std::fabs(x), b = std::fabs(y), c = std::fabs(z);
    double w = a;
    if (b > a || std::isnan(a)) w = b;
    if (c > w || std::isnan(w)) w = c;
    if (w == 0.0) return a + b + c;
    const double p = a / w, q = b / w, r = c / w;
    return w * std::sqrt(p * p + q * q + r * r);
}

// The sign rule: beta takes the sign opposite to alpha's sign bit, so
// alpha = +0 gives -|r| and alpha = -0 gives +|r|.
inline double beta_for(double ar, double r) { return std::signbit(ar) ? std::fabs(r) : -std::fabs(r); }

// H (alpha; x) = (beta; 0), beta real; alpha becomes beta, x becomes v(2:n).
// For a complex alpha the reflector is unitary and Hᴴ does the reduction.
template <class T>
void generate(int n, T* alpha, T* x, int incx, T* tau) {
    using B = Blas<T>;
    constexpr bool cplx = is_complex_v<T>;
    if (n <= (cplx ? 0 : 1)) {
        *tau = T(0);
        return;
    }
    double xnorm = B::nrm2(n - 1, x, incx);
    double ar = real(*alpha), ai = imag(*alpha);
    if (xnorm == 0.0 && (!cplx || ai == 0.0)) {
        *tau = T(0);
        return;
    }
    auto length = [&] {
        if constexpr (cplx) return length3(ar, ai, xnorm);
        else return f06bnfn_(&ar, &xnorm);
    };
    double beta = beta_for(ar, length());
    // Below s = safe range / ε the quotients of steps below could lose all
    // accuracy: scale x and alpha up by 1/s until beta is representable well.
    const double s = x02amfn_() / x02ajfn_(), rs = 1.0 / s;
    int passes = 0;
    if (std::fabs(beta) < s) {
        do {
            ++passes;
            B::rscal(n - 1, rs, x, incx);
            if constexpr (cplx) ai *= rs;
            beta *= rs;
            ar *= rs;
        } while (std::fabs(beta) < s);
        xnorm = B::nrm2(n - 1, x, incx);
        if constexpr (cplx) *alpha = T(ar, ai);
        else *alpha = ar;
        beta = beta_for(ar, length());
    }
    if constexpr (cplx) {
        *tau = T((beta - ar) / beta, -ai / beta);
        const T one(1.0, 0.0), d(ar - beta, ai);
        int fail = 0;
        T scale = f06clfn_(&one, &d, &fail);
        // A NaN norm makes beta, and so the divisor, NaN; the safe division
        // answers its overflow value there, but v must come out NaN as beta
        // and tau do, or the vector would pass for a finite reflector.
        if (std::isnan(d.real()) || std::isnan(d.imag())) scale = T(d.real() + d.imag(), d.real() + d.imag());
        B::scal(n - 1, scale, x, incx);
    } else {
        *tau = (beta - ar) / beta;
        B::rscal(n - 1, 1.0 / (ar - beta), x, incx);
    }
    for (int p = 0; p < passes; ++p) beta *= s;
    *alpha = T(beta);
}

// ---- scans ----------------------------------------------------------------

// The last column (from 1) of the m by n matrix a holding a non-zero
// element, 0 if none; a NaN counts as non-zero.
template <class T>
int last_column(int m, int n, const T* a, int lda) {
    if (m <= 0 || n <= 0) return 0;
    if (!is_zero(*at(a, lda, 0, n - 1)) || !is_zero(*at(a, lda, m - 1, n - 1))) return n;
    for (int j = n; j >= 1; --j)
        for (int i = 0; i < m; ++i)
            if (!is_zero(*at(a, lda, i, j - 1))) return j;
    return 0;
}

// The last row (from 1) of a holding a non-zero element in any column.
template <class T>
int last_row(int m, int n, const T* a, int lda) {
    if (m <= 0 || n <= 0) return 0;
    if (!is_zero(*at(a, lda, m - 1, 0)) || !is_zero(*at(a, lda, m - 1, n - 1))) return m;
    int last = 0;
    for (int j = 0; j < n; ++j) {
        int i = m;
        while (i >= 1 && is_zero(*at(a, lda, i - 1, j))) --i;
        if (i > last) last = i;
    }
    return last;
}

// ---- applying a reflector -------------------------------------------------

// C := H C (side 'L') or C H (any other side), H = I - tau v vᵀ (vᴴ), with v
// as stored. Trailing zeros of v and the zero columns (left) or rows (right)
// of C that H cannot change are cut off first; the result is the full one.
template <class T>
void apply(const char* side, int m, int n, const T* v, int incv, T tau, T* c, int ldc, T* work) {
    using B = Blas<T>;
    const bool left = letter(side) == 'L';
    if (is_zero(tau)) return;
    int lv = left ? m : n;
    idx i = incv > 0 ? static_cast<idx>(lv - 1) * incv : 0;
    while (lv > 0 && is_zero(v[i])) {
        --lv;
        i -= incv;
    }
    if (lv <= 0) return;
    if (left) {
        const int lc = last_column(lv, n, c, ldc);
        if (lc == 0) return;
        B::gemv(B::ct, lv, lc, T(1.0), c, ldc, v, incv, T(0.0), work, 1);
        B::gerc(lv, lc, neg(tau), v, incv, work, 1, c, ldc);
    } else {
        const int lc = last_row(m, lv, c, ldc);
        if (lc == 0) return;
        B::gemv("No transpose", lc, lv, T(1.0), c, ldc, v, incv, T(0.0), work, 1);
        B::gerc(lc, lv, neg(tau), work, 1, v, incv, c, ldc);
    }
}

// ---- forming the triangular factor of a block reflector -------------------

// T of H = H(1) ... H(k) (direct 'F') or H(k) ... H(1) (any other letter),
// v(i) in column i (storev 'C') or row i (any other letter) of V. Each unit
// position holds 1 while its reflector is worked on; the stored value is put
// back. pv carries the extent of the reflectors seen so far, so each product
// covers only rows (columns) where both factors can be non-zero.
template <class T>
void form_t(const char* direct, const char* storev, int n, int k, T* v, int ldv, const T* tau, T* t, int ldt) {
    using B = Blas<T>;
    if (n == 0) return;
    const bool cols = letter(storev) == 'C';
    auto V = [&](int i, int j) { return at(v, ldv, i - 1, j - 1); };  // 1-based
    auto Tm = [&](int i, int j) { return at(t, ldt, i - 1, j - 1); };
    if (letter(direct) == 'F') {
        int pv = n;
        for (int i = 1; i <= k; ++i) {
            pv = std::max(pv, i);
            if (is_zero(tau[i - 1])) {
                for (int r = 1; r <= i; ++r) *Tm(r, i) = T(0);
                continue;
            }
            const T kept = *V(i, i);
            *V(i, i) = T(1.0);
            int lv = n;
            if (cols) {
                while (lv > i && is_zero(*V(lv, i))) --lv;
                const int j = std::min(lv, pv);
                B::gemv(B::ct, j - i + 1, i - 1, neg(tau[i - 1]), V(i, 1), ldv, V(i, i), 1, T(0.0), Tm(1, i), 1);
            } else {
                while (lv > i && is_zero(*V(i, lv))) --lv;
                const int j = std::min(lv, pv);
                if (i < j) B::conjugate(j - i, V(i, i + 1), ldv);
                B::gemv("No transpose", i - 1, j - i + 1, neg(tau[i - 1]), V(1, i), ldv, V(i, i), ldv, T(0.0),
                        Tm(1, i), 1);
                if (i < j) B::conjugate(j - i, V(i, i + 1), ldv);
            }
            *V(i, i) = kept;
            B::trmv("Upper", i - 1, t, ldt, Tm(1, i));
            *Tm(i, i) = tau[i - 1];
            pv = i == 1 ? lv : std::max(pv, lv);
        }
        return;
    }
    int pv = 1;
    for (int i = k; i >= 1; --i) {
        if (is_zero(tau[i - 1])) {
            for (int r = i; r <= k; ++r) *Tm(r, i) = T(0);
            continue;
        }
        if (i < k) {
            const int u = n - k + i;  // the unit position of v(i)
            int lv = 1;
            if (cols) {
                const T kept = *V(u, i);
                *V(u, i) = T(1.0);
                while (lv < i && is_zero(*V(lv, i))) ++lv;
                const int j = std::max(lv, pv);
                B::gemv(B::ct, u - j + 1, k - i, neg(tau[i - 1]), V(j, i + 1), ldv, V(j, i), 1, T(0.0),
                        Tm(i + 1, i), 1);
                *V(u, i) = kept;
            } else {
                const T kept = *V(i, u);
                *V(i, u) = T(1.0);
                while (lv < i && is_zero(*V(i, lv))) ++lv;
                const int j = std::max(lv, pv);
                B::conjugate(u - j, V(i, j), ldv);
                B::gemv("No transpose", k - i, u - j + 1, neg(tau[i - 1]), V(i + 1, j), ldv, V(i, j), ldv, T(0.0),
                        Tm(i + 1, i), 1);
                B::conjugate(u - j, V(i, j), ldv);
                *V(i, u) = kept;
            }
            B::trmv("Lower", k - i, Tm(i + 1, i + 1), ldt, Tm(i + 1, i));
            pv = i == 1 ? lv : std::min(pv, lv);
        }
        *Tm(i, i) = tau[i - 1];
    }
}

// ---- applying a block reflector -------------------------------------------

// C := op(H) C (side 'L') or C op(H) (side 'R'); op(H) = H for trans 'N',
// Hᵀ (Hᴴ) otherwise. W = work (ldwork by k) holds the k rows (columns) of C
// that meet the unit triangle V1 of V while the two products are formed.
template <class T>
void apply_block(const char* side, const char* trans, const char* direct, const char* storev, int m, int n, int k,
                 const T* v, int ldv, const T* t, int ldt, T* c, int ldc, T* work, int ldwork) {
    using B = Blas<T>;
    if (m <= 0 || n <= 0) return;
    const char sv = letter(storev), sd = letter(side);
    if ((sv != 'C' && sv != 'R') || (sd != 'L' && sd != 'R')) return;
    const bool cols = sv == 'C', fwd = letter(direct) == 'F', left = sd == 'L';
    const char* tr = B::ct;
    const char* optrans = letter(trans) == 'N' ? tr : "No transpose";
    const char trans1[2] = {trans[0], '\0'};
    const int nh = left ? m : n;
    // Forward storage: the reflectors' trailing zeros shorten the product. In
    // backward storage the unit triangle sits at the far end of V, so V is
    // taken whole: a cut there would shift the triangle onto other rows.
    int lv = nh;
    if (fwd) lv = std::max(k, cols ? last_row(nh, k, v, ldv) : last_column(k, nh, v, ldv));
    const int lc = left ? last_column(lv, n, c, ldc) : last_row(m, lv, c, ldc);
    if (lc <= 0 || k <= 0) return;
    const int l2 = lv - k;
    const T* v1;
    const T* v2;
    if (cols) {
        v1 = fwd ? v : at(v, ldv, l2, 0);
        v2 = fwd ? at(v, ldv, k, 0) : v;
    } else {
        v1 = fwd ? v : at(v, ldv, 0, l2);
        v2 = fwd ? at(v, ldv, 0, k) : v;
    }
    const int c1 = fwd ? 0 : l2, c2 = fwd ? k : 0;  // first row (column) of C1 and C2
    const char* v1tri = (cols == fwd) ? "Lower" : "Upper";
    const char* ttri = fwd ? "Upper" : "Lower";
    const char* v1op = cols ? "No transpose" : tr;  // step 2; step 6 the other one
    const char* v1back = cols ? tr : "No transpose";
    auto W = [&](int j) { return at(work, ldwork, 0, j); };
    if (left) {
        for (int j = 0; j < k; ++j) {
            B::copy(lc, at(c, ldc, c1 + j, 0), ldc, W(j), 1);
            B::conjugate(lc, W(j), 1);
        }
        B::trmm_right(v1tri, v1op, "Unit", lc, k, v1, ldv, work, ldwork);
        if (l2 > 0)
            B::gemm(tr, cols ? "No transpose" : tr, lc, k, l2, T(1.0), at(c, ldc, c2, 0), ldc, v2, ldv, work,
                    ldwork);
        B::trmm_right(ttri, optrans, "Non-unit", lc, k, t, ldt, work, ldwork);
        if (l2 > 0)
            B::gemm(cols ? "No transpose" : tr, tr, l2, lc, k, T(-1.0), v2, ldv, work, ldwork, at(c, ldc, c2, 0),
                    ldc);
        B::trmm_right(v1tri, v1back, "Unit", lc, k, v1, ldv, work, ldwork);
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < lc; ++i) {
                T* e = at(c, ldc, c1 + j, i);
                *e = *e - conj(*at(work, ldwork, i, j));
            }
    } else {
        for (int j = 0; j < k; ++j) B::copy(lc, at(c, ldc, 0, c1 + j), 1, W(j), 1);
        B::trmm_right(v1tri, v1op, "Unit", lc, k, v1, ldv, work, ldwork);
        if (l2 > 0)
            B::gemm("No transpose", cols ? "No transpose" : tr, lc, k, l2, T(1.0), at(c, ldc, 0, c2), ldc, v2, ldv,
                    work, ldwork);
        B::trmm_right(ttri, trans1, "Non-unit", lc, k, t, ldt, work, ldwork);
        if (l2 > 0)
            B::gemm("No transpose", cols ? tr : "No transpose", lc, l2, k, T(-1.0), work, ldwork, v2, ldv,
                    at(c, ldc, 0, c2), ldc);
        B::trmm_right(v1tri, v1back, "Unit", lc, k, v1, ldv, work, ldwork);
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < lc; ++i) {
                T* e = at(c, ldc, i, c1 + j);
                *e = *e - *at(work, ldwork, i, j);
            }
    }
}

}  // namespace qv::qr
