// General band systems (the published GBSV, GBEQU, LAQGB, GBCON, GBRFS and
// GBSVX algorithms), one template per algorithm over the element type. The
// band LU and solve themselves are the vendor's, reached through the thin
// engines; everything here is the library's own.
//
// Band storage: A(i, j) (from 0) in row ku + i − j of column j; factored band
// storage adds kl rows on top, so U(i, j) stands in row kl + ku + i − j and
// the multipliers of column j in rows kl + ku + 1 ... 2·kl + ku.
#pragma once
#include "f/f07_band_common.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f06_real.h"
#include "qorvex/f07_band.h"
#include "qorvex/f07_tri.h"
#include "qorvex/frame.h"
#include "qv/vendor_level2.hpp"

namespace qv::band {

// The engines and vendor calls the band templates use, by element type.
template <class T> struct Gb;

template <> struct Gb<double> {
    using T = double;
    using Aux = int;  // the condition estimate's and refinement's second workspace
    static void trf(const int* m, const int* n, const int* kl, const int* ku, T* ab, const int* ldab, int* ipiv,
                    int* info) {
        f07bdfn_(m, n, kl, ku, ab, ldab, ipiv, info);
    }
    static void trs(const char* tr, int tl, const int* n, const int* kl, const int* ku, const int* nrhs, const T* ab,
                    const int* ldab, const int* ipiv, T* b, const int* ldb, int* info) {
        f07befn_(tr, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info, tl);
    }
    static void gbmv(char t, int n, int kl, int ku, const T* ab, int ldab, const T* x, T* y) {
        const int one = 1;
        const double m1 = -1.0, p1 = 1.0;
        vendor::dgbmv(&t, &n, &n, &kl, &ku, &m1, ab, &ldab, x, &one, &p1, y, &one, 1);
    }
};

template <> struct Gb<std::complex<double>> {
    using T = std::complex<double>;
    using Aux = double;
    static void trf(const int* m, const int* n, const int* kl, const int* ku, T* ab, const int* ldab, int* ipiv,
                    int* info) {
        f07brfn_(m, n, kl, ku, ab, ldab, ipiv, info);
    }
    static void trs(const char* tr, int tl, const int* n, const int* kl, const int* ku, const int* nrhs, const T* ab,
                    const int* ldab, const int* ipiv, T* b, const int* ldb, int* info) {
        f07bsfn_(tr, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info, tl);
    }
    static void gbmv(char t, int n, int kl, int ku, const T* ab, int ldab, const T* x, T* y) {
        const int one = 1;
        const T m1(-1.0, 0.0), p1(1.0, 0.0);
        vendor::zgbmv(&t, &n, &n, &kl, &ku, &m1, ab, &ldab, x, &one, &p1, y, &one, 1);
    }
};

// ---- simple driver --------------------------------------------------------
template <class T>
void band_driver(int n, int kl, int ku, int nrhs, T* ab, int ldab, int* ipiv, T* b, int ldb, int* info,
                 const char* text) {
    *info = 0;
    if (n < 0) return reject(info, text, 1);
    if (kl < 0) return reject(info, text, 2);
    if (ku < 0) return reject(info, text, 3);
    if (nrhs < 0) return reject(info, text, 4);
    if (ldab < 2 * kl + ku + 1) return reject(info, text, 6);
    if (ldb < imax(1, n)) return reject(info, text, 9);
    Gb<T>::trf(&n, &n, &kl, &ku, ab, &ldab, ipiv, info);
    if (*info == 0) Gb<T>::trs("No transpose", 12, &n, &kl, &ku, &nrhs, ab, &ldab, ipiv, b, &ldb, info);
}

// ---- equilibration ----------------------------------------------------------
template <class T>
void band_equilibrate(int m, int n, int kl, int ku, const T* ab, int ldab, double* r, double* c, double* rowcnd,
                      double* colcnd, double* amax, int* info, const char* text) {
    *info = 0;
    if (m < 0) return reject(info, text, 1);
    if (n < 0) return reject(info, text, 2);
    if (kl < 0) return reject(info, text, 3);
    if (ku < 0) return reject(info, text, 4);
    if (ldab < kl + ku + 1) return reject(info, text, 6);
    if (m == 0 || n == 0) {
        *rowcnd = *colcnd = 1.0;
        *amax = 0.0;
        return;
    }
    const double smlnum = x02amfn_(), bignum = 1.0 / smlnum;
    const idx ld = ldab;
    for (int i = 0; i < m; ++i) r[i] = 0.0;
    for (int j = 0; j < n; ++j) {
        const T* col = ab + ku - j + j * ld;
        for (int i = imax(0, j - ku); i <= imin(m - 1, j + kl); ++i) r[i] = keep_max(r[i], size1(col[i]));
    }
    double rcmin = bignum, rcmax = 0.0;
    for (int i = 0; i < m; ++i) {
        rcmax = keep_max(rcmax, r[i]);
        rcmin = keep_min(rcmin, r[i]);
    }
    *amax = rcmax;
    if (rcmin == 0.0) {
        for (int i = 0; i < m; ++i)
            if (r[i] == 0.0) {
                *info = i + 1;
                return;
            }
    }
    for (int i = 0; i < m; ++i) r[i] = 1.0 / keep_min(keep_max(r[i], smlnum), bignum);
    *rowcnd = keep_max(rcmin, smlnum) / keep_min(rcmax, bignum);

    for (int j = 0; j < n; ++j) c[j] = 0.0;
    for (int j = 0; j < n; ++j) {
        const T* col = ab + ku - j + j * ld;
        for (int i = imax(0, j - ku); i <= imin(m - 1, j + kl); ++i) c[j] = keep_max(c[j], size1(col[i]) * r[i]);
    }
    rcmin = bignum;
    rcmax = 0.0;
    for (int j = 0; j < n; ++j) {
        rcmin = keep_min(rcmin, c[j]);
        rcmax = keep_max(rcmax, c[j]);
    }
    if (rcmin == 0.0) {
        for (int j = 0; j < n; ++j)
            if (c[j] == 0.0) {
                *info = m + j + 1;
                return;
            }
    }
    for (int j = 0; j < n; ++j) c[j] = 1.0 / keep_min(keep_max(c[j], smlnum), bignum);
    *colcnd = keep_max(rcmin, smlnum) / keep_min(rcmax, bignum);
}

// ---- scaling step -----------------------------------------------------------
// Scales where it pays: rows when ROWCND < 0.1 or AMAX lies outside
// [SMALL, LARGE], columns when COLCND < 0.1 (a NaN scales). A complex element
// is multiplied by (r, 0) as a full complex product.
template <class T>
void band_scale(int m, int n, int kl, int ku, T* ab, int ldab, const double* r, const double* c, double rowcnd,
                double colcnd, double amax, char* equed) {
    if (m <= 0 || n <= 0) {
        equed[0] = 'N';
        return;
    }
    const double thresh = 0.1;
    const double small = x02amfn_() / (x02bhfn_() * x02ajfn_()), large = 1.0 / small;
    const idx ld = ldab;
    const bool rows = !(rowcnd >= thresh && amax >= small && amax <= large);
    const bool cols = !(colcnd >= thresh);
    if (!rows && !cols) {
        equed[0] = 'N';
        return;
    }
    for (int j = 0; j < n; ++j) {
        T* col = ab + ku - j + j * ld;
        const int i0 = imax(0, j - ku), i1 = imin(m - 1, j + kl);
        if (rows && cols) {
            for (int i = i0; i <= i1; ++i) col[i] = rmul(c[j] * r[i], col[i]);
        } else if (cols) {
            for (int i = i0; i <= i1; ++i) col[i] = rmul(c[j], col[i]);
        } else {
            for (int i = i0; i <= i1; ++i) col[i] = rmul(r[i], col[i]);
        }
    }
    equed[0] = rows ? (cols ? 'B' : 'R') : 'C';
}

// ---- condition estimate -----------------------------------------------------
// `aux` is IWORK (real) or RWORK (complex, the column norms of U).
template <class T>
void band_condition(const char* norm, int n, int kl, int ku, const T* ab, int ldab, const int* ipiv, double anorm,
                    double* rcond, T* work, typename Gb<T>::Aux* aux, int* info, const char* text) {
    constexpr bool cplx = is_complex_v<T>;
    using B = Blas<T>;
    *info = 0;
    if (!valid_norm(norm)) return reject(info, text, 1);
    if (n < 0) return reject(info, text, 2);
    if (kl < 0) return reject(info, text, 3);
    if (ku < 0) return reject(info, text, 4);
    if (ldab < 2 * kl + ku + 1) return reject(info, text, 6);
    if (anorm < 0.0) return reject(info, text, 8);
    *rcond = 0.0;
    if (n == 0) {
        *rcond = 1.0;
        return;
    }
    if (anorm == 0.0) return;
    const double smlnum = cplx ? x02anfn_() : x02amfn_();
    const int icase1 = is_inf_norm(norm) ? 2 : 1;
    const int kd = kl + ku;  // U's superdiagonals; the multipliers start in row kd + 1
    const idx ld = ldab;
    T* x = work;
    T* v = work + n;
    double* cnorm;
    if constexpr (cplx) cnorm = aux;
    else cnorm = work + 2 * static_cast<idx>(n);
    double estnrm = 0.0, scale = 1.0;
    char normin[1] = {'N'};
    int icase = 0, iwsav[3] = {};
    auto solve_u = [&](const char* tr, int tl) {
        if constexpr (cplx) f07vuzn_("Upper", tr, "Non-unit", normin, &n, &kd, ab, &ldab, x, &scale, cnorm, info, 5, tl, 8, 1);
        else f07vgzn_("Upper", tr, "Non-unit", normin, &n, &kd, ab, &ldab, x, &scale, cnorm, info, 5, tl, 8, 1);
    };
    for (;;) {
        if constexpr (cplx) f04zczn_(&icase, &n, x, &estnrm, v, iwsav);
        else f04yczn_(&icase, &n, x, &estnrm, v, aux, iwsav);
        if (icase == 0) break;
        if (icase == icase1) {
            if (kl > 0)
                for (int j = 0; j < n - 1; ++j) {
                    const int lm = imin(kl, n - 1 - j);
                    const int p = ipiv[j] - 1;
                    const T t = x[p];
                    if (p != j) {
                        x[p] = x[j];
                        x[j] = t;
                    }
                    B::axpy(lm, neg(t), ab + kd + 1 + j * ld, x + j + 1);
                }
            solve_u("No transpose", 12);
        } else {
            if constexpr (cplx) solve_u("Conjugate transpose", 19);
            else solve_u("Transpose", 9);
            if (kl > 0)
                for (int j = n - 2; j >= 0; --j) {
                    const int lm = imin(kl, n - 1 - j);
                    x[j] = x[j] - B::dot(lm, ab + kd + 1 + j * ld, x + j + 1, true);
                    const int p = ipiv[j] - 1;
                    if (p != j) {
                        const T t = x[p];
                        x[p] = x[j];
                        x[j] = t;
                    }
                }
        }
        normin[0] = 'Y';
        if (scale != 1.0) {
            const int ix = B::iamax(n, x) - 1;
            if (B::size1(x + ix) * smlnum > scale || scale == 0.0) return;
            const int one = 1;
            if constexpr (cplx) f06kefn_(&n, &scale, x, &one);
            else f06fefn_(&n, &scale, x, &one);
        }
    }
    if (estnrm != 0.0) *rcond = (1.0 / estnrm) / anorm;
}

// ---- the library's own refinement -----------------------------------------
// No safe-minimum guard: rows whose bound W is zero are left out of BERR.
template <class T>
void band_refine(const char* trans, int n, int kl, int ku, int nrhs, const T* ab, int ldab, const T* afb, int ldafb,
                 const int* ipiv, const T* b, int ldb, T* x, int ldx, double* ferr, double* berr, T* work,
                 typename Gb<T>::Aux* aux, int* info, const char* text) {
    constexpr bool cplx = is_complex_v<T>;
    *info = 0;
    const char t = letter(trans);
    if (!valid_trans(t)) return reject(info, text, 1);
    if (n < 0) return reject(info, text, 2);
    if (kl < 0) return reject(info, text, 3);
    if (ku < 0) return reject(info, text, 4);
    if (nrhs < 0) return reject(info, text, 5);
    if (ldab < kl + ku + 1) return reject(info, text, 7);
    if (ldafb < 2 * kl + ku + 1) return reject(info, text, 9);
    if (ldb < imax(1, n)) return reject(info, text, 12);
    if (ldx < imax(1, n)) return reject(info, text, 14);
    if (n == 0) {
        for (int j = 0; j < nrhs; ++j) ferr[j] = berr[j] = 0.0;
        return;
    }
    if (nrhs == 0) return;
    const bool notran = t == 'N';
    const char own[1] = {trans[0]};
    const char transposed[1] = {notran ? (cplx ? 'C' : 'T') : 'N'};
    const double eps = x02ajfn_();
    const double nz = imin(kl + ku + 2, n + 1);
    const idx ld = ldab;
    double* w;
    T *r, *v;
    int* sign = nullptr;
    if constexpr (cplx) {
        w = aux;
        r = work;
        v = work + n;
    } else {
        w = work;
        r = work + n;
        v = work + 2 * static_cast<idx>(n);
        sign = aux;
    }
    const int one = 1;
    auto solve = [&](const char* tr) { Gb<T>::trs(tr, 1, &n, &kl, &ku, &one, afb, &ldafb, ipiv, r, &n, info); };
    for (int j = 0; j < nrhs; ++j) {
        const T* bj = b + static_cast<idx>(j) * ldb;
        T* xj = x + static_cast<idx>(j) * ldx;
        int count = 1;
        double lstres = 3.0;
        for (;;) {
            Blas<T>::copy(n, bj, r);
            Gb<T>::gbmv(t, n, kl, ku, ab, ldab, xj, r);
            for (int i = 0; i < n; ++i) w[i] = size1(bj[i]);
            if (notran) {
                for (int k = 0; k < n; ++k) {
                    const T* col = ab + ku - k + k * ld;
                    const double xk = size1(xj[k]);
                    for (int i = imax(0, k - ku); i <= imin(n - 1, k + kl); ++i) w[i] += size1(col[i]) * xk;
                }
            } else {
                for (int k = 0; k < n; ++k) {
                    const T* col = ab + ku - k + k * ld;
                    double s = 0.0;
                    for (int i = imax(0, k - ku); i <= imin(n - 1, k + kl); ++i) s += size1(col[i]) * size1(xj[i]);
                    w[k] += s;
                }
            }
            double s = 0.0;
            for (int i = 0; i < n; ++i)
                if (w[i] != 0.0) s = keep_max(s, size1(r[i]) / w[i]);
            berr[j] = s;
            if (!(s > eps && 2.0 * s <= lstres && count <= 5)) break;
            solve(own);
            Blas<T>::axpy(n, T(1), r, xj);
            lstres = s;
            ++count;
        }
        for (int i = 0; i < n; ++i) w[i] = size1(r[i]) + nz * eps * w[i];
        int icase = 0, iwsav[3] = {};
        for (;;) {
            if constexpr (cplx) f04zczn_(&icase, &n, r, &ferr[j], v, iwsav);
            else f04yczn_(&icase, &n, r, &ferr[j], v, sign, iwsav);
            if (icase == 0) break;
            if (icase == 1) {
                solve(transposed);
                for (int i = 0; i < n; ++i) r[i] = rscale(w[i], r[i]);
            } else {
                for (int i = 0; i < n; ++i) r[i] = rscale(w[i], r[i]);
                solve(own);
            }
        }
        double m = 0.0;
        for (int i = 0; i < n; ++i) m = keep_max(m, size1(xj[i]));
        if (m != 0.0) ferr[j] /= m;
    }
}

}  // namespace qv::band
