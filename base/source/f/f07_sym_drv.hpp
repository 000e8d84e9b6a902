// The user-level routines of the symmetric indefinite chapter over the
// family (real symmetric <double, false>, Hermitian <cplx, true>, complex
// symmetric <cplx, false>) and the storage (full or packed): condition
// estimates from the factorisation, the library's own iterative refinement,
// and the simple and expert drivers. The estimator steps and the level-1
// copies are the general-system drivers' (f/f07_lu_drv.hpp); the factor,
// solve and inverse engines are this chapter's.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "f/f07_lu_drv.hpp"
#include "f/f07_sym_factor.hpp"
#include "qorvex/f06_level2.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f07_lu.h"
#include "qorvex/f07_sym.h"
#include "qorvex/frame.h"
#include "qv/vendor_level2.hpp"
#include "qv/vendor_sym.hpp"

namespace qv::sym::drv {

using lu::drv::Est;

// The auxiliary array of a family: the estimator's sign vector (IWORK) for
// the real members, the real workspace (RWORK) for the complex ones.
template <class T> using Aux = std::conditional_t<is_complex_v<T>, double, int>;

// A family's engines, message names and element measures.
template <class T, bool H> struct Fam;

template <> struct Fam<double, false> {
    static constexpr const char* code = "F07MDFN";
    static constexpr int wmin = 3;  // the expert drivers' minimum WORK per N
    static constexpr const char *sv = "F07MAF/DSYSV ", *svx = "F07MBF/DSYSVX";
    static constexpr const char *spsv = "F07PAF/DSPSV ", *spsvx = "F07PBF/DSPSVX";
    static void trf(const char* u, int n, double* a, int lda, int* ipiv, double* w, int lw, int* info) {
        f07mdfn_(u, &n, a, &lda, ipiv, w, &lw, info, 1);
    }
    static void trs(const char* u, int n, int nrhs, const double* a, int lda, const int* ipiv, double* b, int ldb,
                    int* info) {
        f07mefn_(u, &n, &nrhs, a, &lda, ipiv, b, &ldb, info, 1);
    }
    static void sptrf(const char* u, int n, double* ap, int* ipiv, int* info) { f07pdfn_(u, &n, ap, ipiv, info, 1); }
    static void sptrs(const char* u, int n, int nrhs, const double* ap, const int* ipiv, double* b, int ldb,
                      int* info) {
        f07pefn_(u, &n, &nrhs, ap, ipiv, b, &ldb, info, 1);
    }
    static double norm(const char* u, int n, const double* a, int lda, double* w) {
        return f06rcfn_("I", u, &n, a, &lda, w, 1, 1);
    }
    static double spnorm(const char* u, int n, const double* ap, double* w) { return f06rdfn_("I", u, &n, ap, w, 1, 1); }
    static void con(const char* u, int n, const double* a, int lda, const int* ipiv, double anorm, double* rcond,
                    double* w, int* iw, int* info) {
        f07mgfn_(u, &n, a, &lda, ipiv, &anorm, rcond, w, iw, info, 1);
    }
    static void spcon(const char* u, int n, const double* ap, const int* ipiv, double anorm, double* rcond, double* w,
                      int* iw, int* info) {
        f07pgfn_(u, &n, ap, ipiv, &anorm, rcond, w, iw, info, 1);
    }
    static void rfs(const char* u, int n, int nrhs, const double* a, int lda, const double* af, int ldaf,
                    const int* ipiv, const double* b, int ldb, double* x, int ldx, double* ferr, double* berr,
                    double* w, int* iw, int* info) {
        f07mhfn_(u, &n, &nrhs, a, &lda, af, &ldaf, ipiv, b, &ldb, x, &ldx, ferr, berr, w, iw, info, 1);
    }
    static void sprfs(const char* u, int n, int nrhs, const double* ap, const double* afp, const int* ipiv,
                      const double* b, int ldb, double* x, int ldx, double* ferr, double* berr, double* w, int* iw,
                      int* info) {
        f07phfn_(u, &n, &nrhs, ap, afp, ipiv, b, &ldb, x, &ldx, ferr, berr, w, iw, info, 1);
    }
    static void lacpy(const char* m, int rows, int cols, const double* a, int lda, double* b, int ldb) {
        f06qffn_(m, &rows, &cols, a, &lda, b, &ldb, 1);
    }
    // r := r - A·x over the stored triangle.
    static void residual(const char* u, int n, const double* a, int lda, const double* x, double* r) {
        const int one = 1;
        const double m = -1.0, p = 1.0;
        vendor::dsymv(u, &n, &m, a, &lda, x, &one, &p, r, &one, 1);
    }
    static void spresidual(const char* u, int n, const double* ap, const double* x, double* r) {
        const int one = 1;
        const double m = -1.0, p = 1.0;
        vendor::dspmv(u, &n, &m, ap, x, &one, &p, r, &one, 1);
    }
};

template <> struct Fam<cplx, true> {
    static constexpr const char* code = "F07MRFN";
    static constexpr int wmin = 2;
    static constexpr const char *sv = "F07MNF/ZHESV ", *svx = "F07MPF/ZHESVX";
    static constexpr const char *spsv = "F07PNF/ZHPSV ", *spsvx = "F07PPF/ZHPSVX";
    static void trf(const char* u, int n, cplx* a, int lda, int* ipiv, cplx* w, int lw, int* info) {
        f07mrfn_(u, &n, a, &lda, ipiv, w, &lw, info, 1);
    }
    static void trs(const char* u, int n, int nrhs, const cplx* a, int lda, const int* ipiv, cplx* b, int ldb,
                    int* info) {
        f07msfn_(u, &n, &nrhs, a, &lda, ipiv, b, &ldb, info, 1);
    }
    static void sptrf(const char* u, int n, cplx* ap, int* ipiv, int* info) { f07prfn_(u, &n, ap, ipiv, info, 1); }
    static void sptrs(const char* u, int n, int nrhs, const cplx* ap, const int* ipiv, cplx* b, int ldb, int* info) {
        f07psfn_(u, &n, &nrhs, ap, ipiv, b, &ldb, info, 1);
    }
    static double norm(const char* u, int n, const cplx* a, int lda, double* w) {
        return f06ucfn_("I", u, &n, a, &lda, w, 1, 1);
    }
    static double spnorm(const char* u, int n, const cplx* ap, double* w) { return f06udfn_("I", u, &n, ap, w, 1, 1); }
    static void con(const char* u, int n, const cplx* a, int lda, const int* ipiv, double anorm, double* rcond,
                    cplx* w, double*, int* info) {
        f07mufn_(u, &n, a, &lda, ipiv, &anorm, rcond, w, info, 1);
    }
    static void spcon(const char* u, int n, const cplx* ap, const int* ipiv, double anorm, double* rcond, cplx* w,
                      double*, int* info) {
        f07pufn_(u, &n, ap, ipiv, &anorm, rcond, w, info, 1);
    }
    static void rfs(const char* u, int n, int nrhs, const cplx* a, int lda, const cplx* af, int ldaf, const int* ipiv,
                    const cplx* b, int ldb, cplx* x, int ldx, double* ferr, double* berr, cplx* w, double* rw,
                    int* info) {
        f07mvfn_(u, &n, &nrhs, a, &lda, af, &ldaf, ipiv, b, &ldb, x, &ldx, ferr, berr, w, rw, info, 1);
    }
    static void sprfs(const char* u, int n, int nrhs, const cplx* ap, const cplx* afp, const int* ipiv,
                      const cplx* b, int ldb, cplx* x, int ldx, double* ferr, double* berr, cplx* w, double* rw,
                      int* info) {
        f07pvfn_(u, &n, &nrhs, ap, afp, ipiv, b, &ldb, x, &ldx, ferr, berr, w, rw, info, 1);
    }
    static void lacpy(const char* m, int rows, int cols, const cplx* a, int lda, cplx* b, int ldb) {
        f06tffn_(m, &rows, &cols, a, &lda, b, &ldb, 1);
    }
    static void residual(const char* u, int n, const cplx* a, int lda, const cplx* x, cplx* r) {
        const int one = 1;
        const cplx m(-1.0, 0.0), p(1.0, 0.0);
        vendor::zhemv(u, &n, &m, a, &lda, x, &one, &p, r, &one, 1);
    }
    static void spresidual(const char* u, int n, const cplx* ap, const cplx* x, cplx* r) {
        const int one = 1;
        const cplx m(-1.0, 0.0), p(1.0, 0.0);
        vendor::zhpmv(u, &n, &m, ap, x, &one, &p, r, &one, 1);
    }
};

template <> struct Fam<cplx, false> {
    static constexpr const char* code = "F07NRFN";
    static constexpr int wmin = 2;
    static constexpr const char *sv = "F07NNF/ZSYSV ", *svx = "F07NPF/ZSYSVX";
    static constexpr const char *spsv = "F07QNF/ZSPSV ", *spsvx = "F07QPF/ZSPSVX";
    static void trf(const char* u, int n, cplx* a, int lda, int* ipiv, cplx* w, int lw, int* info) {
        f07nrfn_(u, &n, a, &lda, ipiv, w, &lw, info, 1);
    }
    static void trs(const char* u, int n, int nrhs, const cplx* a, int lda, const int* ipiv, cplx* b, int ldb,
                    int* info) {
        f07nsfn_(u, &n, &nrhs, a, &lda, ipiv, b, &ldb, info, 1);
    }
    static void sptrf(const char* u, int n, cplx* ap, int* ipiv, int* info) { f07qrfn_(u, &n, ap, ipiv, info, 1); }
    static void sptrs(const char* u, int n, int nrhs, const cplx* ap, const int* ipiv, cplx* b, int ldb, int* info) {
        f07qsfn_(u, &n, &nrhs, ap, ipiv, b, &ldb, info, 1);
    }
    static double norm(const char* u, int n, const cplx* a, int lda, double* w) {
        return f06uffn_("I", u, &n, a, &lda, w, 1, 1);
    }
    static double spnorm(const char* u, int n, const cplx* ap, double* w) { return f06ugfn_("I", u, &n, ap, w, 1, 1); }
    static void con(const char* u, int n, const cplx* a, int lda, const int* ipiv, double anorm, double* rcond,
                    cplx* w, double*, int* info) {
        f07nufn_(u, &n, a, &lda, ipiv, &anorm, rcond, w, info, 1);
    }
    static void spcon(const char* u, int n, const cplx* ap, const int* ipiv, double anorm, double* rcond, cplx* w,
                      double*, int* info) {
        f07qufn_(u, &n, ap, ipiv, &anorm, rcond, w, info, 1);
    }
    static void rfs(const char* u, int n, int nrhs, const cplx* a, int lda, const cplx* af, int ldaf, const int* ipiv,
                    const cplx* b, int ldb, cplx* x, int ldx, double* ferr, double* berr, cplx* w, double* rw,
                    int* info) {
        f07nvfn_(u, &n, &nrhs, a, &lda, af, &ldaf, ipiv, b, &ldb, x, &ldx, ferr, berr, w, rw, info, 1);
    }
    static void sprfs(const char* u, int n, int nrhs, const cplx* ap, const cplx* afp, const int* ipiv,
                      const cplx* b, int ldb, cplx* x, int ldx, double* ferr, double* berr, cplx* w, double* rw,
                      int* info) {
        f07qvfn_(u, &n, &nrhs, ap, afp, ipiv, b, &ldb, x, &ldx, ferr, berr, w, rw, info, 1);
    }
    static void lacpy(const char* m, int rows, int cols, const cplx* a, int lda, cplx* b, int ldb) {
        f06tffn_(m, &rows, &cols, a, &lda, b, &ldb, 1);
    }
    static void residual(const char* u, int n, const cplx* a, int lda, const cplx* x, cplx* r) {
        static constexpr char name[] = "F06TAF";
        const int one = 1;
        const cplx m(-1.0, 0.0), p(1.0, 0.0);
        f06tafn_(u, &n, &m, a, &lda, x, &one, &p, r, &one, name, 1, 6);
    }
    static void spresidual(const char* u, int n, const cplx* ap, const cplx* x, cplx* r) {
        static constexpr char name[] = "F06TCF";
        const int one = 1;
        const cplx m(-1.0, 0.0), p(1.0, 0.0);
        f06tcfn_(u, &n, &m, ap, x, &one, &p, r, &one, name, 1, 6);
    }
};

// The matrix a routine reads: full (A, LDA) or packed (AP); `col` gives the
// stored part of column k (1-based) as a contiguous run: rows 1..k for 'U',
// rows k..n for 'L' (a pointer to its first element).
template <class T, bool Packed>
struct Store {
    const T* a;
    int ld;  // leading dimension (full storage only)
    int n;
    bool upper;
    const T* col(int k) const {
        if constexpr (Packed) {
            const idx kk = upper ? static_cast<idx>(k) * (k - 1) / 2 : pos_lower(n, k, k) - 1;
            return a + kk;
        } else {
            return upper ? a + static_cast<idx>(k - 1) * ld : a + (k - 1) + static_cast<idx>(k - 1) * ld;
        }
    }
};

// Solve with the factor, one right-hand side in place (LDB = N).
template <class T, bool H, bool Packed>
void solve1(const char* uplo, const Store<T, Packed>& f, const int* ipiv, T* b, int* info) {
    if constexpr (Packed) Fam<T, H>::sptrs(uplo, f.n, 1, f.a, ipiv, b, f.n, info);
    else Fam<T, H>::trs(uplo, f.n, 1, f.a, f.ld, ipiv, b, f.n, info);
}

// ---- condition estimate ----------------------------------------------------
// RCOND = (1/est)/ANORM with est the reverse-communication estimate of
// ‖inv(A)‖₁; every request, of either kind, is one solve with the factor.
// WORK(1..N) is the estimator's X, WORK(N+1..2N) its V; `isgn` its sign
// vector (real members). The save array is local to the call.
template <class T, bool H, bool Packed>
void condition(const char* uplo, int n, const T* a, int lda, const int* ipiv, double anorm, double* rcond, T* work,
               int* isgn, int* info, const char* name) {
    *info = 0;
    if (!sel::valid_uplo(uplo)) return report(info, name, 1);
    if (n < 0) return report(info, name, 2);
    if constexpr (!Packed) {
        if (lda < max1(n)) return report(info, name, 4);
    }
    if (anorm < 0.0) return report(info, name, Packed ? 5 : 6);
    *rcond = 0.0;
    if (n == 0) {
        *rcond = 1.0;
        return;
    }
    if (anorm <= 0.0) return;
    const bool upper = sel::is_upper(uplo);
    const T zero = T(0);
    if constexpr (Packed) {
        if (upper) {
            idx ip = static_cast<idx>(n) * (n + 1) / 2;
            for (int i = n; i >= 1; --i) {
                if (ipiv[i - 1] > 0 && a[ip - 1] == zero) return;
                ip -= i;
            }
        } else {
            idx ip = 1;
            for (int i = 1; i <= n; ++i) {
                if (ipiv[i - 1] > 0 && a[ip - 1] == zero) return;
                ip += n - i + 1;
            }
        }
    } else {
        auto d = [&](int i) { return a[(i - 1) + static_cast<idx>(i - 1) * lda]; };
        if (upper) {
            for (int i = n; i >= 1; --i)
                if (ipiv[i - 1] > 0 && d(i) == zero) return;
        } else {
            for (int i = 1; i <= n; ++i)
                if (ipiv[i - 1] > 0 && d(i) == zero) return;
        }
    }
    const Store<T, Packed> f{a, lda, n, upper};
    double ainvnm = 0.0;
    int kase = 0, isave[3] = {0, 0, 0};
    for (;;) {
        Est<T>::step(&kase, n, work, &ainvnm, work + n, isgn, isave);
        if (kase == 0) break;
        solve1<T, H, Packed>(uplo, f, ipiv, work, info);
    }
    if (ainvnm != 0.0) *rcond = (1.0 / ainvnm) / anorm;
}

// ---- the library's own refinement -------------------------------------------
// Up to five corrections per column while BERR > ε and BERR at least halves;
// BERR skips zero denominators; FERR from the estimate of
// ‖inv(A)·diag(|r| + (N+1)·ε·den)‖ normalised by max|x|. |z| is |Re z| + |Im z|
// for complex elements; the Hermitian members measure a diagonal element by
// |Re| alone. Real: WORK 3N (denominators, residual, V) and `aux` the sign
// vector; complex: WORK 2N (residual, V) and `aux` the denominators.
template <class T, bool H, bool Packed>
void refine(const char* uplo, int n, int nrhs, const T* a, int lda, const T* af, int ldaf, const int* ipiv,
            const T* b, int ldb, T* x, int ldx, double* ferr, double* berr, T* work, Aux<T>* aux, int* info,
            const char* name) {
    using F = Fam<T, H>;
    *info = 0;
    if (!sel::valid_uplo(uplo)) return report(info, name, 1);
    if (n < 0) return report(info, name, 2);
    if (nrhs < 0) return report(info, name, 3);
    if constexpr (Packed) {
        if (ldb < max1(n)) return report(info, name, 8);
        if (ldx < max1(n)) return report(info, name, 10);
    } else {
        if (lda < max1(n)) return report(info, name, 5);
        if (ldaf < max1(n)) return report(info, name, 7);
        if (ldb < max1(n)) return report(info, name, 10);
        if (ldx < max1(n)) return report(info, name, 12);
    }
    if (n == 0) {
        std::fill(ferr, ferr + nrhs, 0.0);
        std::fill(berr, berr + nrhs, 0.0);
        return;
    }
    if (nrhs == 0) return;

    constexpr int itmax = 5;
    const double eps = x02ajfn_();
    const bool upper = sel::is_upper(uplo);
    const Store<T, Packed> A{a, lda, n, upper}, AF{af, ldaf, n, upper};
    double* den;
    T* res;
    T* v;
    int* isgn = nullptr;
    if constexpr (is_complex_v<T>) {
        den = aux;
        res = work;
        v = work + n;
    } else {
        den = work;
        res = work + n;
        v = work + 2 * static_cast<idx>(n);
        isgn = aux;
    }
    auto dmag = [](const T& d) {
        if constexpr (H) return std::fabs(std::real(d));
        else return abs1(d);
    };

    for (int j = 0; j < nrhs; ++j) {
        const T* bj = b + static_cast<idx>(j) * ldb;
        T* xj = x + static_cast<idx>(j) * ldx;
        int count = 1;
        double lstres = 3.0;
        for (;;) {
            lu::drv::copy(n, bj, res);
            if constexpr (Packed) F::spresidual(uplo, n, a, xj, res);
            else F::residual(uplo, n, a, lda, xj, res);
            for (int i = 0; i < n; ++i) den[i] = abs1(bj[i]);
            if (upper) {
                for (int k = 1; k <= n; ++k) {
                    const T* c = A.col(k);
                    const double xk = abs1(xj[k - 1]);
                    double s = 0.0;
                    for (int i = 0; i < k - 1; ++i) {
                        const double ai = abs1(c[i]);
                        den[i] += ai * xk;
                        s += ai * abs1(xj[i]);
                    }
                    den[k - 1] = (den[k - 1] + dmag(c[k - 1]) * xk) + s;
                }
            } else {
                for (int k = 1; k <= n; ++k) {
                    const T* c = A.col(k);
                    const double xk = abs1(xj[k - 1]);
                    den[k - 1] += dmag(c[0]) * xk;
                    double s = 0.0;
                    for (int i = k; i < n; ++i) {
                        const double ai = abs1(c[i - k + 1]);
                        den[i] += ai * xk;
                        s += ai * abs1(xj[i]);
                    }
                    den[k - 1] += s;
                }
            }
            double s = 0.0;
            for (int i = 0; i < n; ++i)
                if (den[i] != 0.0) s = std::max(s, abs1(res[i]) / den[i]);
            berr[j] = s;
            if (!(s > eps && 2.0 * s <= lstres && count <= itmax)) break;
            solve1<T, H, Packed>(uplo, AF, ipiv, res, info);
            lu::drv::axpy(n, T(1), res, xj);
            lstres = s;
            ++count;
        }
        const double fac = (n + 1) * eps;
        for (int i = 0; i < n; ++i) den[i] = abs1(res[i]) + fac * den[i];

        int kase = 0, isave[3] = {0, 0, 0};
        for (;;) {
            Est<T>::step(&kase, n, res, &ferr[j], v, isgn, isave);
            if (kase == 0) break;
            if (kase == 1) {
                solve1<T, H, Packed>(uplo, AF, ipiv, res, info);
                for (int i = 0; i < n; ++i) res[i] = rscale(den[i], res[i]);
            } else {
                for (int i = 0; i < n; ++i) res[i] = rscale(den[i], res[i]);
                solve1<T, H, Packed>(uplo, AF, ipiv, res, info);
            }
        }
        double lst = 0.0;
        for (int i = 0; i < n; ++i) lst = std::max(lst, abs1(xj[i]));
        if (lst != 0.0) ferr[j] /= lst;
    }
}

// N·NB, NB the block size of the family's factorisation (tuning row of
// `code`), formed in 64 bits; at least 1.
inline long long optimal_work(const char* code, const char* uplo, int n) {
    const int ispec = 1, m1 = -1;
    const int nb = f07zaxn_(&ispec, code, uplo, &n, &m1, &m1, &m1, 7, 1);
    const long long v = static_cast<long long>(n) * nb;
    return v < 1 ? 1 : v;
}

// ---- simple drivers --------------------------------------------------------
template <class T, bool H>
void simple_full(const char* uplo, int n, int nrhs, T* a, int lda, int* ipiv, T* b, int ldb, T* work, int lwork,
                 int* info) {
    using F = Fam<T, H>;
    *info = 0;
    if (!sel::valid_uplo(uplo)) return report(info, F::sv, 1);
    if (n < 0) return report(info, F::sv, 2);
    if (nrhs < 0) return report(info, F::sv, 3);
    if (lda < max1(n)) return report(info, F::sv, 5);
    if (ldb < max1(n)) return report(info, F::sv, 8);
    if (lwork < 1 && lwork != -1) return report(info, F::sv, 10);
    const long long lwkopt = optimal_work(F::code, uplo, n);
    put_lwork64(work, lwkopt);
    if (lwork == -1) return;
    F::trf(uplo, n, a, lda, ipiv, work, lwork, info);
    if (*info == 0) F::trs(uplo, n, nrhs, a, lda, ipiv, b, ldb, info);
    put_lwork64(work, lwkopt);
}

template <class T, bool H>
void simple_packed(const char* uplo, int n, int nrhs, T* ap, int* ipiv, T* b, int ldb, int* info) {
    using F = Fam<T, H>;
    *info = 0;
    if (!sel::valid_uplo(uplo)) return report(info, F::spsv, 1);
    if (n < 0) return report(info, F::spsv, 2);
    if (nrhs < 0) return report(info, F::spsv, 3);
    if (ldb < max1(n)) return report(info, F::spsv, 7);
    F::sptrf(uplo, n, ap, ipiv, info);
    if (*info == 0) F::sptrs(uplo, n, nrhs, ap, ipiv, b, ldb, info);
}

// ---- expert drivers --------------------------------------------------------
// Factorise a copy of the UPLO triangle (FACT 'N') or take the caller's
// factor ('F'), RCOND from ANORM = ‖A‖∞, solve B copied to X, refine through
// the refinement engine; INFO = N+1 when RCOND < ε. Real: WORK 3N and `aux`
// IWORK; complex: WORK 2N and `aux` RWORK (also the norm's workspace).
template <class T, bool H>
void expert_full(const char* fact, const char* uplo, int n, int nrhs, const T* a, int lda, T* af, int ldaf, int* ipiv,
                 const T* b, int ldb, T* x, int ldx, double* rcond, double* ferr, double* berr, T* work, int lwork,
                 Aux<T>* aux, int* info) {
    using F = Fam<T, H>;
    *info = 0;
    const char f = sel::letter(fact);
    const bool nofact = f == 'N';
    if (!nofact && f != 'F') return report(info, F::svx, 1);
    if (!sel::valid_uplo(uplo)) return report(info, F::svx, 2);
    if (n < 0) return report(info, F::svx, 3);
    if (nrhs < 0) return report(info, F::svx, 4);
    if (lda < max1(n)) return report(info, F::svx, 6);
    if (ldaf < max1(n)) return report(info, F::svx, 8);
    if (ldb < max1(n)) return report(info, F::svx, 11);
    if (ldx < max1(n)) return report(info, F::svx, 13);
    const long long lwkmin = std::max(1LL, static_cast<long long>(F::wmin) * n);
    if (lwork < lwkmin && lwork != -1) return report(info, F::svx, 18);
    const long long lwkopt = nofact ? std::max(lwkmin, optimal_work(F::code, uplo, n)) : lwkmin;
    put_lwork64(work, lwkopt);
    if (lwork == -1) return;

    if (nofact) {
        F::lacpy(uplo, n, n, a, lda, af, ldaf);
        F::trf(uplo, n, af, ldaf, ipiv, work, lwork, info);
        if (*info > 0) {
            *rcond = 0.0;
            return;
        }
    }
    double* nwork;
    if constexpr (is_complex_v<T>) nwork = aux;
    else nwork = work;
    const double anorm = F::norm(uplo, n, a, lda, nwork);
    F::con(uplo, n, af, ldaf, ipiv, anorm, rcond, work, aux, info);
    F::lacpy("General", n, nrhs, b, ldb, x, ldx);
    F::trs(uplo, n, nrhs, af, ldaf, ipiv, x, ldx, info);
    F::rfs(uplo, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, ferr, berr, work, aux, info);
    if (*rcond < x02ajfn_()) *info = n + 1;
    put_lwork64(work, lwkopt);
}

template <class T, bool H>
void expert_packed(const char* fact, const char* uplo, int n, int nrhs, const T* ap, T* afp, int* ipiv, const T* b,
                   int ldb, T* x, int ldx, double* rcond, double* ferr, double* berr, T* work, Aux<T>* aux,
                   int* info) {
    using F = Fam<T, H>;
    *info = 0;
    const char f = sel::letter(fact);
    const bool nofact = f == 'N';
    if (!nofact && f != 'F') return report(info, F::spsvx, 1);
    if (!sel::valid_uplo(uplo)) return report(info, F::spsvx, 2);
    if (n < 0) return report(info, F::spsvx, 3);
    if (nrhs < 0) return report(info, F::spsvx, 4);
    if (ldb < max1(n)) return report(info, F::spsvx, 9);
    if (ldx < max1(n)) return report(info, F::spsvx, 11);
    if (nofact) {
        // All N(N+1)/2 elements, counted in 64 bits.
        std::copy_n(ap, static_cast<idx>(n) * (n + 1) / 2, afp);
        F::sptrf(uplo, n, afp, ipiv, info);
        if (*info > 0) {
            *rcond = 0.0;
            return;
        }
    }
    double* nwork;
    if constexpr (is_complex_v<T>) nwork = aux;
    else nwork = work;
    const double anorm = F::spnorm(uplo, n, ap, nwork);
    F::spcon(uplo, n, afp, ipiv, anorm, rcond, work, aux, info);
    F::lacpy("General", n, nrhs, b, ldb, x, ldx);
    F::sptrs(uplo, n, nrhs, afp, ipiv, x, ldx, info);
    F::sprfs(uplo, n, nrhs, ap, afp, ipiv, b, ldb, x, ldx, ferr, berr, work, aux, info);
    if (*rcond < x02ajfn_()) *info = n + 1;
}

}  // namespace qv::sym::drv
