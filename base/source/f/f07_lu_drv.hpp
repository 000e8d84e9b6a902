// The general-system drivers and their helpers, over the element type: the
// engines each element type reaches (LU, solve, copies, norms, the 1-norm
// estimator and the scaled triangular solve), then the scale factors and
// their applier, the condition estimate from LU factors, the refinement with
// error bounds, the simple and expert drivers and the inverse from LU factors.
// One template serves the real and complex routines (and, for the condition
// estimate, both precisions).
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "f/f07_lu_blas.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f06_real.h"
#include "qorvex/f07_lu.h"
#include "qorvex/f07_tri.h"
#include "qorvex/frame.h"
#include "qorvex/services.h"
#include "qv/field.hpp"
#include "qv/selector.hpp"

namespace qv::lu::drv {

using idx = std::ptrdiff_t;

// Level-1 helpers of the double-precision element types.
inline void copy(int n, const double* x, double* y) {
    const int one = 1;
    vd::dcopy(&n, x, &one, y, &one);
}
inline void copy(int n, const cplx* x, cplx* y) {
    const int one = 1;
    vd::zcopy(&n, x, &one, y, &one);
}
inline void axpy(int n, double al, const double* x, double* y) {
    const int one = 1;
    vd::daxpy(&n, &al, x, &one, y, &one);
}
inline void axpy(int n, cplx al, const cplx* x, cplx* y) {
    const int one = 1;
    vd::zaxpy(&n, &al, x, &one, y, &one);
}
// The safe minimum of each precision.
template <class T> real_t<T> safe_min() {
    if constexpr (std::is_same_v<T, double>) return x02amfn_();
    else if constexpr (std::is_same_v<T, cplx>) return x02anfn_();
    else if constexpr (std::is_same_v<T, float>) return x02amen_();
    else return x02anen_();
}

inline int max1(int n) { return n > 1 ? n : 1; }

// Reports bad argument `pos` under the routine's text (most are 13
// characters) and sets INFO.
inline void report(int* info, const char* text, int pos) {
    *info = -pos;
    f06aazn_(text, &pos, static_cast<int>(std::strlen(text)));
}

// ---- the engines of each element type --------------------------------------
template <class T> struct Ops;

template <> struct Ops<double> {
    using R = double;
    static void getrf(int m, int n, double* a, int lda, int* ipiv, int* info) { f07adfn_(&m, &n, a, &lda, ipiv, info); }
    static void getrs(const char* tr, int n, int nrhs, const double* a, int lda, const int* ipiv, double* b, int ldb,
                      int* info) {
        f07aefn_(tr, &n, &nrhs, a, &lda, ipiv, b, &ldb, info, static_cast<int>(std::strlen(tr)));
    }
    static void copy(int m, int n, const double* a, int lda, double* b, int ldb) {
        f06qffn_("General", &m, &n, a, &lda, b, &ldb, 7);
    }
    static double norm(const char* nm, int m, int n, const double* a, int lda, double* w) {
        return f06rafn_(nm, &m, &n, a, &lda, w, 1);
    }
    static double max_upper(int m, int n, const double* a, int lda, double* w) {
        return f06rjfn_("M", "U", "N", &m, &n, a, &lda, w, 1, 1, 1);
    }
    static void gemv(const char* tr, int m, int n, double al, const double* a, int lda, const double* x, double be,
                     double* y) {
        const int one = 1;
        vd::dgemv(tr, &m, &n, &al, a, &lda, x, &one, &be, y, &one, 1);
    }
};

template <> struct Ops<cplx> {
    using R = double;
    static void getrf(int m, int n, cplx* a, int lda, int* ipiv, int* info) { f07arfn_(&m, &n, a, &lda, ipiv, info); }
    static void getrs(const char* tr, int n, int nrhs, const cplx* a, int lda, const int* ipiv, cplx* b, int ldb,
                      int* info) {
        f07asfn_(tr, &n, &nrhs, a, &lda, ipiv, b, &ldb, info, static_cast<int>(std::strlen(tr)));
    }
    static void copy(int m, int n, const cplx* a, int lda, cplx* b, int ldb) {
        f06tffn_("General", &m, &n, a, &lda, b, &ldb, 7);
    }
    static double norm(const char* nm, int m, int n, const cplx* a, int lda, double* w) {
        return f06uafn_(nm, &m, &n, a, &lda, w, 1);
    }
    static double max_upper(int m, int n, const cplx* a, int lda, double* w) {
        return f06ujfn_("M", "U", "N", &m, &n, a, &lda, w, 1, 1, 1);
    }
    static void gemv(const char* tr, int m, int n, cplx al, const cplx* a, int lda, const cplx* x, cplx be, cplx* y) {
        const int one = 1;
        vd::zgemv(tr, &m, &n, &al, a, &lda, x, &one, &be, y, &one, 1);
    }
};

// The condition estimate's pieces in each precision: the 1-norm estimator
// (real ones with a sign vector), the scaled triangular solve and the guarded
// division of a vector by a real.
template <class T> struct Est;
template <> struct Est<double> {
    static void step(int* kase, int n, double* x, double* est, double* v, int* isgn, int* isave) {
        f04yczn_(kase, &n, x, est, v, isgn, isave);
    }
    static void latrs(const char* uplo, const char* tr, const char* diag, const char* normin, int n, const double* a,
                      int lda, double* x, double* scale, double* cnorm, int* info) {
        f07tgzn_(uplo, tr, diag, normin, &n, a, &lda, x, scale, cnorm, info, static_cast<int>(std::strlen(uplo)),
                 static_cast<int>(std::strlen(tr)), static_cast<int>(std::strlen(diag)), 1);
    }
    static void divide(int n, double s, double* x) {
        const int one = 1;
        f06fefn_(&n, &s, x, &one);
    }
};
template <> struct Est<float> {
    static void step(int* kase, int n, float* x, float* est, float* v, int* isgn, int* isave) {
        int flag = 0;
        f04ycen_(kase, &n, x, est, v, isgn, isave, &flag);
    }
    static void latrs(const char* uplo, const char* tr, const char* diag, const char* normin, int n, const float* a,
                      int lda, float* x, float* scale, float* cnorm, int* info) {
        f07tgzm_(uplo, tr, diag, normin, &n, a, &lda, x, scale, cnorm, info, static_cast<int>(std::strlen(uplo)),
                 static_cast<int>(std::strlen(tr)), static_cast<int>(std::strlen(diag)), 1);
    }
    static void divide(int n, float s, float* x) {
        const int one = 1;
        f06feen_(&n, &s, x, &one);
    }
};
template <> struct Est<cplx> {
    static void step(int* kase, int n, cplx* x, double* est, cplx* v, int*, int* isave) {
        f04zczn_(kase, &n, x, est, v, isave);
    }
    static void latrs(const char* uplo, const char* tr, const char* diag, const char* normin, int n, const cplx* a,
                      int lda, cplx* x, double* scale, double* cnorm, int* info) {
        f07tuzn_(uplo, tr, diag, normin, &n, a, &lda, x, scale, cnorm, info, static_cast<int>(std::strlen(uplo)),
                 static_cast<int>(std::strlen(tr)), static_cast<int>(std::strlen(diag)), 1);
    }
    static void divide(int n, double s, cplx* x) {
        const int one = 1;
        f06kefn_(&n, &s, x, &one);
    }
};
template <> struct Est<cplxf> {
    static void step(int* kase, int n, cplxf* x, float* est, cplxf* v, int*, int* isave) {
        int flag = 0;
        f04zcen_(kase, &n, x, est, v, isave, &flag);
    }
    static void latrs(const char* uplo, const char* tr, const char* diag, const char* normin, int n, const cplxf* a,
                      int lda, cplxf* x, float* scale, float* cnorm, int* info) {
        f07tuzm_(uplo, tr, diag, normin, &n, a, &lda, x, scale, cnorm, info, static_cast<int>(std::strlen(uplo)),
                 static_cast<int>(std::strlen(tr)), static_cast<int>(std::strlen(diag)), 1);
    }
    static void divide(int n, float s, cplxf* x) {
        const int one = 1;
        f06keen_(&n, &s, x, &one);
    }
};

// ---- condition estimate from LU factors ------------------------------------
// RCOND = 1 / (‖A‖·est‖A⁻¹‖), the norm of A⁻¹ = U⁻¹L⁻¹P estimated by the
// reverse-communication estimator, each request answered by two scaled
// triangular solves. Real: WORK 4N (X, V, column norms of L, of U), `aux`
// the sign vector (N integers). Complex: WORK 2N (X, V), `aux` the column
// norms of L and of U (2N reals).
template <class T, class Aux>
void lu_condition(const char* norm, int n, const T* a, int lda, real_t<T> anorm, real_t<T>* rcond, T* work,
                  Aux* aux, int* info, const char* name) {
    using R = real_t<T>;
    *info = 0;
    const char c = norm[0];
    const bool onenrm = c == '1' || c == 'O' || c == 'o';
    int bad = 0;
    if (!onenrm && c != 'I' && c != 'i') bad = 1;
    else if (n < 0) bad = 2;
    else if (lda < max1(n)) bad = 4;
    else if (anorm < R(0)) bad = 5;
    if (bad != 0) return report(info, name, bad);

    *rcond = R(0);
    if (n == 0) {
        *rcond = R(1);
        return;
    }
    if (anorm == R(0)) return;
    const R smlnum = safe_min<T>();
    R* cnl;
    R* cnu;
    int* isgn = nullptr;
    if constexpr (is_complex_v<T>) {
        cnl = aux;
        cnu = aux + n;
    } else {
        cnl = work + 2 * static_cast<idx>(n);
        cnu = work + 3 * static_cast<idx>(n);
        isgn = aux;
    }
    const char* tr = is_complex_v<T> ? "Conjugate transpose" : "Transpose";
    R ainvnm = R(0), sl = R(1), su = R(1);
    char normin[2] = {'N', '\0'};
    const int kase1 = onenrm ? 1 : 2;
    int kase = 0, isave[3] = {0, 0, 0};
    T* x = work;
    for (;;) {
        Est<T>::step(&kase, n, x, &ainvnm, work + n, isgn, isave);
        if (kase == 0) break;
        if (kase == kase1) {
            Est<T>::latrs("Lower", "No transpose", "Unit", normin, n, a, lda, x, &sl, cnl, info);
            Est<T>::latrs("Upper", "No transpose", "Non-unit", normin, n, a, lda, x, &su, cnu, info);
        } else {
            Est<T>::latrs("Upper", tr, "Non-unit", normin, n, a, lda, x, &su, cnu, info);
            Est<T>::latrs("Lower", tr, "Unit", normin, n, a, lda, x, &sl, cnl, info);
        }
        normin[0] = 'Y';
        const R scale = sl * su;
        if (scale != R(1)) {
            const int ix = iamax(n, x) - 1;
            if (abs1(x[ix]) * smlnum > scale || scale == R(0)) return;
            Est<T>::divide(n, scale, x);
        }
    }
    if (ainvnm != R(0)) *rcond = (R(1) / ainvnm) / anorm;
}

// ---- scale factors and their applier ---------------------------------------
// Row factors R = 1/max|a(i, :)|, then column factors C = 1/max|a(:, j)·R|,
// each clamped to [s, 1/s] before inversion. The measure is |a| for reals
// and |Re a| + |Im a| for complex elements. NaN elements never replace a
// running maximum (std::max keeps its first argument).
template <class T>
void equilibrate(int m, int n, const T* a, int lda, double* r, double* c, double* rowcnd, double* colcnd,
                 double* amax, int* info, const char* name) {
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0) bad = 2;
    else if (lda < max1(m)) bad = 4;
    if (bad != 0) return report(info, name, bad);
    if (m == 0 || n == 0) {
        *rowcnd = 1.0;
        *colcnd = 1.0;
        *amax = 0.0;
        return;
    }
    const double smlnum = x02amfn_(), bignum = 1.0 / smlnum;
    auto el = [&](int i, int j) { return abs1(a[i + static_cast<idx>(j) * lda]); };

    std::fill(r, r + m, 0.0);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) r[i] = std::max(r[i], el(i, j));
    double rcmin = bignum, rcmax = 0.0;
    for (int i = 0; i < m; ++i) {
        rcmax = std::max(rcmax, r[i]);
        rcmin = std::min(rcmin, r[i]);
    }
    *amax = rcmax;
    if (rcmin == 0.0) {
        for (int i = 0; i < m; ++i)
            if (r[i] == 0.0) {
                *info = i + 1;
                return;
            }
    }
    for (int i = 0; i < m; ++i) r[i] = 1.0 / std::min(std::max(r[i], smlnum), bignum);
    *rowcnd = std::max(rcmin, smlnum) / std::min(rcmax, bignum);

    std::fill(c, c + n, 0.0);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) c[j] = std::max(c[j], el(i, j) * r[i]);
    rcmin = bignum;
    rcmax = 0.0;
    for (int j = 0; j < n; ++j) {
        rcmin = std::min(rcmin, c[j]);
        rcmax = std::max(rcmax, c[j]);
    }
    if (rcmin == 0.0) {
        for (int j = 0; j < n; ++j)
            if (c[j] == 0.0) {
                *info = m + j + 1;
                return;
            }
    }
    for (int j = 0; j < n; ++j) c[j] = 1.0 / std::min(std::max(c[j], smlnum), bignum);
    *colcnd = std::max(rcmin, smlnum) / std::min(rcmax, bignum);
}

// Scales A by the factors when they are worth it and says which in EQUED:
// rows when ROWCND < 0.1 or AMAX is outside [s/(base·ε), its reciprocal],
// columns when COLCND < 0.1. Each element is multiplied by the real factor
// (R(i)·C(j) formed first when both apply).
template <class T>
void apply_scaling(int m, int n, T* a, int lda, const double* r, const double* c, double rowcnd, double colcnd,
                   double amax, char* equed) {
    constexpr double thresh = 0.1;
    if (m <= 0 || n <= 0) {
        *equed = 'N';
        return;
    }
    const double small = x02amfn_() / (x02bhfn_() * x02ajfn_());
    const double large = 1.0 / small;
    auto col = [&](int j) { return a + static_cast<idx>(j) * lda; };
    if (rowcnd >= thresh && amax >= small && amax <= large) {
        if (colcnd >= thresh) {
            *equed = 'N';
            return;
        }
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) col(j)[i] = rmul(c[j], col(j)[i]);
        *equed = 'C';
    } else if (colcnd >= thresh) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) col(j)[i] = rmul(r[i], col(j)[i]);
        *equed = 'R';
    } else {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) col(j)[i] = rmul(r[i] * c[j], col(j)[i]);
        *equed = 'B';
    }
}

// ---- refinement with error bounds ------------------------------------------
// At most five correction steps per column, each taken while the
// componentwise backward error exceeds ε and at least halves; then the
// forward error bound from the estimate of ‖inv(op(A))·diag(|r| + (n+1)ε·den)‖∞.
// Real: WORK 3N (denominators, residual, V), `aux` the sign vector. Complex:
// WORK 2N (residual, V), `aux` the denominators (N reals).
template <class T, class Aux>
void refine(const char* trans, int n, int nrhs, const T* a, int lda, const T* af, int ldaf, const int* ipiv,
            const T* b, int ldb, T* x, int ldx, double* ferr, double* berr, T* work, Aux* aux, int* info,
            const char* name) {
    *info = 0;
    const char t = qv::sel::letter(trans);
    int bad = 0;
    if (!qv::sel::valid_trans(t)) bad = 1;
    else if (n < 0) bad = 2;
    else if (nrhs < 0) bad = 3;
    else if (lda < max1(n)) bad = 5;
    else if (ldaf < max1(n)) bad = 7;
    else if (ldb < max1(n)) bad = 10;
    else if (ldx < max1(n)) bad = 12;
    if (bad != 0) return report(info, name, bad);
    if (n == 0) {
        std::fill(ferr, ferr + nrhs, 0.0);
        std::fill(berr, berr + nrhs, 0.0);
        return;
    }
    if (nrhs == 0) return;

    constexpr bool cplx_t = is_complex_v<T>;
    constexpr int itmax = 5;
    const double eps = x02ajfn_();
    const bool notran = t == 'N';
    const char tr[2] = {t, '\0'};
    // The letters of the estimate's solves: op itself and its transpose.
    const char* transn = cplx_t ? (notran ? "N" : "C") : tr;
    const char* transt = cplx_t ? (notran ? "C" : "N") : (notran ? "T" : "N");
    double* den;
    T* res;
    T* v;
    int* isgn = nullptr;
    if constexpr (cplx_t) {
        den = aux;
        res = work;
        v = work + n;
    } else {
        den = work;
        res = work + n;
        v = work + 2 * static_cast<idx>(n);
        isgn = aux;
    }
    auto A = [&](int i, int k) { return abs1(a[i + static_cast<idx>(k) * lda]); };

    for (int j = 0; j < nrhs; ++j) {
        const T* bj = b + static_cast<idx>(j) * ldb;
        T* xj = x + static_cast<idx>(j) * ldx;
        int count = 1;
        double lstres = 3.0;
        for (;;) {
            copy(n, bj, res);
            Ops<T>::gemv(tr, n, n, minus_one<T>(), a, lda, xj, one<T>(), res);
            for (int i = 0; i < n; ++i) den[i] = abs1(bj[i]);
            if (notran) {
                for (int k = 0; k < n; ++k) {
                    const double xk = abs1(xj[k]);
                    for (int i = 0; i < n; ++i) den[i] += A(i, k) * xk;
                }
            } else {
                for (int k = 0; k < n; ++k) {
                    double s = 0.0;
                    for (int i = 0; i < n; ++i) s += A(i, k) * abs1(xj[i]);
                    den[k] += s;
                }
            }
            double s = 0.0;
            for (int i = 0; i < n; ++i)
                if (den[i] != 0.0) s = std::max(s, abs1(res[i]) / den[i]);
            berr[j] = s;
            if (!(s > eps && 2.0 * s <= lstres && count <= itmax)) break;
            int iinfo = 0;
            Ops<T>::getrs(tr, n, 1, af, ldaf, ipiv, res, n, &iinfo);
            axpy(n, one<T>(), res, xj);
            lstres = s;
            ++count;
        }
        const double fac = (n + 1) * eps;
        for (int i = 0; i < n; ++i) den[i] = abs1(res[i]) + fac * den[i];

        int kase = 0, isave[3] = {0, 0, 0};
        for (;;) {
            Est<T>::step(&kase, n, res, &ferr[j], v, isgn, isave);
            if (kase == 0) break;
            int iinfo = 0;
            if (kase == 1) {
                Ops<T>::getrs(transt, n, 1, af, ldaf, ipiv, res, n, &iinfo);
                for (int i = 0; i < n; ++i) res[i] = rscale(den[i], res[i]);
            } else {
                for (int i = 0; i < n; ++i) res[i] = rscale(den[i], res[i]);
                Ops<T>::getrs(transn, n, 1, af, ldaf, ipiv, res, n, &iinfo);
            }
        }
        double lst = 0.0;
        for (int i = 0; i < n; ++i) lst = std::max(lst, abs1(xj[i]));
        if (lst != 0.0) ferr[j] /= lst;
    }
}

// ---- the engines the drivers orchestrate ----------------------------------
template <class T> struct Steps;
template <> struct Steps<double> {
    static void equilibrate(int n, double* a, int lda, double* r, double* c, double* rowcnd, double* colcnd,
                            double* amax, int* info) {
        f07affn_(&n, &n, a, &lda, r, c, rowcnd, colcnd, amax, info);
    }
    static void apply(int n, double* a, int lda, const double* r, const double* c, double rowcnd, double colcnd,
                      double amax, char* equed) {
        f07abzn_(&n, &n, a, &lda, r, c, &rowcnd, &colcnd, &amax, equed, 1);
    }
    static void condition(const char* nm, int n, const double* af, int ldaf, double anorm, double* rcond,
                          double* work, int* iwork, int* info) {
        f07agfn_(nm, &n, af, &ldaf, &anorm, rcond, work, iwork, info, 1);
    }
    static void refine(const char* tr, int n, int nrhs, const double* a, int lda, const double* af, int ldaf,
                       const int* ipiv, const double* b, int ldb, double* x, int ldx, double* ferr, double* berr,
                       double* work, int* iwork, int* info) {
        f07ahfn_(tr, &n, &nrhs, a, &lda, af, &ldaf, ipiv, b, &ldb, x, &ldx, ferr, berr, work, iwork, info, 1);
    }
};
template <> struct Steps<cplx> {
    static void equilibrate(int n, cplx* a, int lda, double* r, double* c, double* rowcnd, double* colcnd,
                            double* amax, int* info) {
        f07atfn_(&n, &n, a, &lda, r, c, rowcnd, colcnd, amax, info);
    }
    static void apply(int n, cplx* a, int lda, const double* r, const double* c, double rowcnd, double colcnd,
                      double amax, char* equed) {
        f07apzn_(&n, &n, a, &lda, r, c, &rowcnd, &colcnd, &amax, equed, 1);
    }
    static void condition(const char* nm, int n, const cplx* af, int ldaf, double anorm, double* rcond, cplx* work,
                          double* rwork, int* info) {
        f07aufn_(nm, &n, af, &ldaf, &anorm, rcond, work, rwork, info, 1);
    }
    static void refine(const char* tr, int n, int nrhs, const cplx* a, int lda, const cplx* af, int ldaf,
                       const int* ipiv, const cplx* b, int ldb, cplx* x, int ldx, double* ferr, double* berr,
                       cplx* work, double* rwork, int* info) {
        f07avfn_(tr, &n, &nrhs, a, &lda, af, &ldaf, ipiv, b, &ldb, x, &ldx, ferr, berr, work, rwork, info, 1);
    }
};

// ---- simple driver ---------------------------------------------------------
template <class T>
void simple_solve(int n, int nrhs, T* a, int lda, int* ipiv, T* b, int ldb, int* info, const char* name) {
    *info = 0;
    int bad = 0;
    if (n < 0) bad = 1;
    else if (nrhs < 0) bad = 2;
    else if (lda < max1(n)) bad = 4;
    else if (ldb < max1(n)) bad = 7;
    if (bad != 0) return report(info, name, bad);
    Ops<T>::getrf(n, n, a, lda, ipiv, info);
    if (*info == 0) Ops<T>::getrs("No transpose", n, nrhs, a, lda, ipiv, b, ldb, info);
}

// ---- expert driver ---------------------------------------------------------
// Equilibrate (FACT 'E'), factorise (unless 'F'), pivot growth, RCOND, solve,
// refine, unscale. Real: WORK 4N and `aux` = IWORK; complex: WORK 2N and
// `aux` = RWORK (2N, the norms' workspace too). The reciprocal pivot growth
// goes to WORK(1) (real) or RWORK(1) (complex).
template <class T, class Aux>
void expert_solve(const char* fact, const char* trans, int n, int nrhs, T* a, int lda, T* af, int ldaf, int* ipiv,
                  char* equed, double* r, double* c, T* b, int ldb, T* x, int ldx, double* rcond, double* ferr,
                  double* berr, T* work, Aux* aux, int* info, const char* name) {
    *info = 0;
    const char f = qv::sel::letter(fact);
    const char t = qv::sel::letter(trans);
    const bool nofact = f == 'N', equil = f == 'E';
    const bool notran = t == 'N';
    bool rowequ = false, colequ = false;
    const double smlnum = x02amfn_(), bignum = 1.0 / smlnum;
    if (nofact || equil) {
        *equed = 'N';
    } else {
        const char e = qv::sel::upper(*equed);
        rowequ = e == 'R' || e == 'B';
        colequ = e == 'C' || e == 'B';
    }
    double rowcnd = 1.0, colcnd = 1.0, amax = 0.0;
    // The smallest and largest of a factor vector give its ratio; a factor
    // that is not positive is a bad argument.
    auto ratio = [&](const double* s, double* cnd) {
        double mn = bignum, mx = 0.0;
        for (int j = 0; j < n; ++j) {
            mn = std::min(mn, s[j]);
            mx = std::max(mx, s[j]);
        }
        if (mn <= 0.0) return false;
        *cnd = n > 0 ? std::max(mn, smlnum) / std::min(mx, bignum) : 1.0;
        return true;
    };
    int bad = 0;
    const char e = qv::sel::upper(*equed);
    if (!nofact && !equil && f != 'F') bad = 1;
    else if (!qv::sel::valid_trans(t)) bad = 2;
    else if (n < 0) bad = 3;
    else if (nrhs < 0) bad = 4;
    else if (lda < max1(n)) bad = 6;
    else if (ldaf < max1(n)) bad = 8;
    else if (f == 'F' && !(rowequ || colequ || e == 'N')) bad = 10;
    else if (f == 'F' && rowequ && !ratio(r, &rowcnd)) bad = 11;
    else if (f == 'F' && colequ && !ratio(c, &colcnd)) bad = 12;
    else if (ldb < max1(n)) bad = 14;
    else if (ldx < max1(n)) bad = 16;
    if (bad != 0) return report(info, name, bad);

    if (equil) {
        int infequ = 0;
        Steps<T>::equilibrate(n, a, lda, r, c, &rowcnd, &colcnd, &amax, &infequ);
        if (infequ == 0) {
            Steps<T>::apply(n, a, lda, r, c, rowcnd, colcnd, amax, equed);
            rowequ = *equed == 'R' || *equed == 'B';
            colequ = *equed == 'C' || *equed == 'B';
        }
    }
    auto scale_rows = [&](const double* s, T* m, int ldm) {
        for (int j = 0; j < nrhs; ++j)
            for (int i = 0; i < n; ++i) m[i + static_cast<idx>(j) * ldm] = rmul(s[i], m[i + static_cast<idx>(j) * ldm]);
    };
    if (notran && rowequ) scale_rows(r, b, ldb);
    else if (!notran && colequ) scale_rows(c, b, ldb);

    double* nwork;  // the norms' workspace and the home of the pivot growth
    if constexpr (is_complex_v<T>) nwork = aux;
    else nwork = work;
    if (nofact || equil) {
        Ops<T>::copy(n, n, a, lda, af, ldaf);
        Ops<T>::getrf(n, n, af, ldaf, ipiv, info);
        if (*info > 0) {
            const int k = *info;
            double rpvgrw = Ops<T>::max_upper(k, k, af, ldaf, nwork);
            rpvgrw = rpvgrw == 0.0 ? 1.0 : Ops<T>::norm("M", n, k, a, lda, nwork) / rpvgrw;
            nwork[0] = rpvgrw;
            *rcond = 0.0;
            return;
        }
    }
    const char* nm = notran ? "1" : "I";
    const double anorm = Ops<T>::norm(nm, n, n, a, lda, nwork);
    double rpvgrw = Ops<T>::max_upper(n, n, af, ldaf, nwork);
    rpvgrw = rpvgrw == 0.0 ? 1.0 : Ops<T>::norm("M", n, n, a, lda, nwork) / rpvgrw;
    Steps<T>::condition(nm, n, af, ldaf, anorm, rcond, work, aux, info);
    Ops<T>::copy(n, nrhs, b, ldb, x, ldx);
    const char tr[2] = {t, '\0'};
    Ops<T>::getrs(tr, n, nrhs, af, ldaf, ipiv, x, ldx, info);
    Steps<T>::refine(tr, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, ferr, berr, work, aux, info);
    if (notran && colequ) {
        scale_rows(c, x, ldx);
        for (int j = 0; j < nrhs; ++j) ferr[j] /= colcnd;
    } else if (!notran && rowequ) {
        scale_rows(r, x, ldx);
        for (int j = 0; j < nrhs; ++j) ferr[j] /= rowcnd;
    }
    nwork[0] = rpvgrw;
    if (*rcond < x02ajfn_()) *info = n + 1;
}

// ---- inverse from LU factors -----------------------------------------------
// inv(A) = inv(U)·inv(L)·P: invert U in place, then solve inv(A)·L = inv(U)
// for whole column blocks from the right (L's columns moved to WORK), then
// undo the interchanges as column swaps. NB from the tuning table; a WORK
// shorter than N·NB shrinks the block, below the minimum the method is
// unblocked. The workspace sizes are formed in 64 bits.
template <class T>
void invert(int n, T* a, int lda, const int* ipiv, T* work, int lwork, int* info, const char* name,
            const char* tune, void (*trtri)(const char*, const char*, const int*, T*, const int*, int*, int, int)) {
    *info = 0;
    int nb = 0;
    const int nb_spec = 1, nbmin_spec = 2, get = 0;
    f07zazn_(&nb_spec, tune, &nb, &get, 7);
    const long long lwkopt = std::max(1LL, static_cast<long long>(n) * nb);
    work[0] = T(static_cast<real_t<T>>(lwkopt));
    int bad = 0;
    if (n < 0) bad = 1;
    else if (lda < max1(n)) bad = 3;
    else if (lwork < max1(n) && lwork != -1) bad = 6;
    if (bad != 0) return report(info, name, bad);
    if (lwork == -1 || n == 0) return;

    trtri("Upper", "Non-unit", &n, a, &lda, info, 5, 8);
    if (*info > 0) return;

    int nbmin = 2;
    const int ldwork = n;
    long long iws = n;
    if (nb > 1 && nb < n) {
        iws = static_cast<long long>(n) * nb;
        if (lwork < iws) {
            nb = lwork / ldwork;
            int v = 0;
            f07zazn_(&nbmin_spec, tune, &v, &get, 7);
            nbmin = std::max(2, v);
        }
    }
    auto A = [&](int i, int j) { return a + i + static_cast<idx>(j) * lda; };
    auto W = [&](int i, int j) { return work + i + static_cast<idx>(j) * ldwork; };
    if (nb < nbmin || nb >= n) {
        for (int j = n - 1; j >= 0; --j) {
            for (int i = j + 1; i < n; ++i) {
                *W(i, 0) = *A(i, j);
                *A(i, j) = T(0);
            }
            if (j < n - 1)
                Ops<T>::gemv("No transpose", n, n - j - 1, minus_one<T>(), A(0, j + 1), lda, W(j + 1, 0), one<T>(),
                             A(0, j));
        }
    } else {
        const int nn = ((n - 1) / nb) * nb;  // first column of the last block, from 0
        for (int j = nn; j >= 0; j -= nb) {
            const int jb = std::min(nb, n - j);
            for (int jj = j; jj < j + jb; ++jj)
                for (int i = jj + 1; i < n; ++i) {
                    *W(i, jj - j) = *A(i, jj);
                    *A(i, jj) = T(0);
                }
            if (j + jb < n)
                gemm("No transpose", "No transpose", n, jb, n - j - jb, minus_one<T>(), A(0, j + jb), lda,
                     W(j + jb, 0), ldwork, one<T>(), A(0, j), lda);
            trsm("Right", "Lower", "No transpose", "Unit", n, jb, one<T>(), W(j, 0), ldwork, A(0, j), lda);
        }
    }
    for (int j = n - 2; j >= 0; --j) {
        const int jp = ipiv[j] - 1;  // a pivot outside 1..N is no row of A: skipped
        if (jp != j && jp >= 0 && jp < n) swap(n, A(0, j), 1, A(0, jp), 1);
    }
    work[0] = T(static_cast<real_t<T>>(iws));
}

}  // namespace qv::lu::drv
