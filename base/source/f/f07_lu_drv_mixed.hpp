// The mixed-precision drivers: factorise and solve in single precision,
// refine with residuals in double precision, and fall back to the double
// precision LU when the single-precision route cannot be used or does not
// converge. Also the precision conversions and the two-level blocked LU.
#pragma once
#include <cmath>
#include <cstdlib>

#include "f/f07_lu_drv.hpp"
#include "f/f07_lu_single.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f07_lu.h"
#include "qorvex/frame.h"

namespace qv::lu::drv {

// Copies an M by N double matrix into single precision; 1 when an element
// (a part, for complex data) lies outside ±the largest single-precision
// number, the elements before it converted. A NaN is converted.
template <class D, class S>
int to_single(int m, int n, const D* a, int lda, S* sa, int ldsa) {
    const double big = x02alen_();
    auto out = [&](double v) { return v < -big || v > big; };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) {
            const D v = a[i + static_cast<idx>(j) * lda];
            if (out(real(v)) || out(imag(v))) return 1;
            if constexpr (is_complex_v<D>)
                sa[i + static_cast<idx>(j) * ldsa] = S(static_cast<float>(v.real()), static_cast<float>(v.imag()));
            else
                sa[i + static_cast<idx>(j) * ldsa] = static_cast<float>(v);
        }
    return 0;
}

template <class S, class D>
void to_double(int m, int n, const S* sa, int ldsa, D* a, int lda) {
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) a[i + static_cast<idx>(j) * lda] = D(sa[i + static_cast<idx>(j) * ldsa]);
}

// The single-precision routines of each element type.
template <class T> struct Single;
template <> struct Single<double> {
    using S = float;
    static void getrf(int n, float* a, int* ipiv, int* info) { f07aden_(&n, &n, a, &n, ipiv, info); }
    static void getrs(int n, int nrhs, const float* a, const int* ipiv, float* b, int* info) {
        f07aeen_("No transpose", &n, &nrhs, a, &n, ipiv, b, &n, info, 12);
    }
    // The single-precision condition estimate in the infinity norm with its
    // own scratch (4N reals and N integers); false when that cannot be had.
    static bool rcond(int n, const float* a, float anorm, float* rc) {
        float* w = static_cast<float*>(std::malloc(4 * static_cast<std::size_t>(n) * sizeof(float)));
        if (w == nullptr) return false;
        int* iw = static_cast<int*>(std::malloc(static_cast<std::size_t>(n) * sizeof(int)));
        if (iw == nullptr) {
            std::free(w);
            return false;
        }
        int info = 0;
        f07agen_("I", &n, a, &n, &anorm, rc, w, iw, &info, 1);
        std::free(w);
        std::free(iw);
        return true;
    }
    static double inf_norm(int n, const double* a, int lda, double* work, double*) {
        return Ops<double>::norm("I", n, n, a, lda, work);
    }
};
template <> struct Single<cplx> {
    using S = cplxf;
    static void getrf(int n, cplxf* a, int* ipiv, int* info) { f07aren_(&n, &n, a, &n, ipiv, info); }
    static void getrs(int n, int nrhs, const cplxf* a, const int* ipiv, cplxf* b, int* info) {
        f07asen_("No transpose", &n, &nrhs, a, &n, ipiv, b, &n, info, 12);
    }
    // 2N single complex and 2N single reals of scratch.
    static bool rcond(int n, const cplxf* a, float anorm, float* rc) {
        cplxf* w = static_cast<cplxf*>(std::malloc(2 * static_cast<std::size_t>(n) * sizeof(cplxf)));
        if (w == nullptr) return false;
        float* rw = static_cast<float*>(std::malloc(2 * static_cast<std::size_t>(n) * sizeof(float)));
        if (rw == nullptr) {
            std::free(w);
            return false;
        }
        int info = 0;
        f07auen_("I", &n, a, &n, &anorm, rc, w, rw, &info, 1);
        std::free(w);
        std::free(rw);
        return true;
    }
    static double inf_norm(int n, const cplx* a, int lda, cplx*, double* rwork) {
        return Ops<cplx>::norm("I", n, n, a, lda, rwork);
    }
};

// ITER: 0 or the number of correction steps when the single-precision route
// gave the solution (0 also when the condition estimate's scratch could not
// be had, the double-precision path then giving it); -2 a value outside the
// single-precision range, -3 a singular or too ill-conditioned single
// factor, -31 no convergence in 30 steps: the double-precision path.
template <class T>
void mixed_solve(int n, int nrhs, T* a, int lda, int* ipiv, const T* b, int ldb, T* x, int ldx, T* work,
                 typename Single<T>::S* swork, double* rwork, int* iter, int* info, const char* name) {
    using S = typename Single<T>::S;
    constexpr int itermax = 30;
    *iter = 0;
    *info = 0;
    int bad = 0;
    if (n < 0) bad = 1;
    else if (nrhs < 0) bad = 2;
    else if (lda < max1(n)) bad = 4;
    else if (ldb < max1(n)) bad = 7;
    else if (ldx < max1(n)) bad = 9;
    if (bad != 0) return report(info, name, bad);
    if (n == 0) return;

    const double anrm = Single<T>::inf_norm(n, a, lda, work, rwork);
    const double cte = std::sqrt(static_cast<double>(n)) * (x02ajfn_() * anrm);
    S* sa = swork;
    S* sx = swork + static_cast<idx>(n) * n;

    // Residual R = B - A X in WORK (leading dimension N); true when every
    // column passes max|r| <= max|x|·cte.
    auto residual_small = [&]() {
        Ops<T>::copy(n, nrhs, b, ldb, work, n);
        gemm("No Transpose", "No Transpose", n, nrhs, n, minus_one<T>(), a, lda, x, ldx, one<T>(), work, n);
        for (int i = 0; i < nrhs; ++i) {
            const T* xi = x + static_cast<idx>(i) * ldx;
            const double xnrm = abs1(xi[iamax(n, xi) - 1]);
            int k = 0;
            double rnrm = 0.0;
            const int one_i = 1;
            if constexpr (is_complex_v<T>) blas_zamax_val_(&n, work + static_cast<idx>(i) * n, &one_i, &k, &rnrm);
            else blas_damax_val_(&n, work + static_cast<idx>(i) * n, &one_i, &k, &rnrm);
            if (rnrm > xnrm * cte) return false;
        }
        return true;
    };

    int sinfo = 0;
    bool fall_back = true;
    if (to_single(n, nrhs, b, ldb, sx, n) != 0) {
        *iter = -2;
    } else if (to_single(n, n, a, lda, sa, n) != 0) {
        *iter = -2;
    } else if (Single<T>::getrf(n, sa, ipiv, &sinfo), sinfo != 0) {
        *iter = -3;
    } else {
        Single<T>::getrs(n, nrhs, sa, ipiv, sx, &sinfo);
        float rc = 0.0f;
        if (!Single<T>::rcond(n, sa, static_cast<float>(anrm), &rc)) {
            // no scratch for the estimate: the double-precision path, ITER 0
        } else if (rc <= static_cast<float>(x02ajen_())) {
            *iter = -3;
        } else {
            to_double(n, nrhs, sx, n, x, ldx);
            if (residual_small()) return;
            fall_back = false;
            for (int it = 1; it <= itermax; ++it) {
                if (to_single(n, nrhs, work, n, sx, n) != 0) {
                    *iter = -2;
                    fall_back = true;
                    break;
                }
                Single<T>::getrs(n, nrhs, sa, ipiv, sx, &sinfo);
                to_double(n, nrhs, sx, n, work, n);
                for (int i = 0; i < nrhs; ++i)
                    axpy(n, one<T>(), work + static_cast<idx>(i) * n, x + static_cast<idx>(i) * ldx);
                if (residual_small()) {
                    *iter = it;
                    return;
                }
            }
            if (!fall_back) *iter = -(itermax + 1);
            fall_back = true;
        }
    }
    if (!fall_back) return;
    Ops<T>::getrf(n, n, a, lda, ipiv, info);
    if constexpr (is_complex_v<T>) {
        if (*info != 0) return;
        Ops<T>::copy(n, nrhs, b, ldb, x, ldx);
    } else {
        Ops<T>::copy(n, nrhs, b, ldb, x, ldx);
        if (*info != 0) return;
    }
    Ops<T>::getrs("No transpose", n, nrhs, a, lda, ipiv, x, ldx, info);
}

// ---- two-level blocked LU --------------------------------------------------
// The published blocked factorisation on two levels: blocks of NB1 columns
// factorised by blocks of NB2 columns over the unblocked kernel. `next`
// factorises a panel, `swap` is the relative interchange kernel (B and the
// pivots start at row K1), `update` applies a factorised panel to the columns
// on its right.
template <class T, class Next>
void blocked_level(int m, int n, T* a, int lda, int* ipiv, int b, int imode, int* info, Next next,
                   void (*swap_rows)(const int*, T*, const int*, const int*, const int*, const int*, const int*),
                   void (*update)(const int*, const int*, const int*, const int*, const T*, const int*, T*,
                                  const int*, const int*, const int*)) {
    *info = 0;
    const int k = std::min(m, n);
    for (int j = 1; j <= k; j += b) {
        const int jb = std::min(b, k - j + 1);
        const int rows = m - j + 1;
        int iinfo = 0;
        next(rows, jb, at(a, lda, j - 1, j - 1), ipiv + (j - 1), &iinfo);
        if (*info == 0 && iinfo > 0) *info = iinfo + j - 1;
        for (int i = j; i <= std::min(m, j + jb - 1); ++i) ipiv[i - 1] += j - 1;
        const int k2 = j + jb - 1;
        if (j > 1) {
            const int left = j - 1;
            swap_rows(&left, at(a, lda, j - 1, 0), &lda, &j, &k2, ipiv + (j - 1), &imode);
        }
        if (j + jb <= n) {
            const int ncol = n - j - jb + 1;
            update(&rows, &ncol, &j, &jb, at(a, lda, j - 1, j - 1), &lda, at(a, lda, j - 1, j + jb - 1), &lda,
                   ipiv + (j - 1), &imode);
        }
    }
}

// Applies a factorised M by NB panel (first row K1 of the pivot frame) to
// NCOL columns B: interchanges, unit lower solve, product for the rows below.
template <class T>
void panel_update(int m, int ncol, int k1, int nb, const T* a, int lda, T* b, int ldb, const int* ipiv, int imode,
                  void (*swap_rows)(const int*, T*, const int*, const int*, const int*, const int*, const int*)) {
    if (ncol <= 0 || nb <= 0) return;
    const int k2 = k1 + nb - 1;
    swap_rows(&ncol, b, &ldb, &k1, &k2, ipiv, &imode);
    trsm("L", "L", "N", "U", nb, ncol, one<T>(), a, lda, b, ldb);
    if (m > nb)
        gemm("N", "N", m - nb, ncol, nb, minus_one<T>(), a + nb, lda, b, ldb, one<T>(), b + nb, ldb);
}

// The published unblocked factorisation with its argument checks.
template <class T>
void unblocked(int m, int n, T* a, int lda, int* ipiv, int* info, const char* name) {
    *info = 0;
    const int bad = check_mn_lda(m, n, lda);
    if (bad != 0) return report(info, name, bad);
    if (m == 0 || n == 0) return;
    *info = unblocked_lu(m, n, a, lda, ipiv, x02amfn_());
}

}  // namespace qv::lu::drv
