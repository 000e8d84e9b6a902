// The expert drivers of general band and tridiagonal systems (the published
// GBSVX and GTSVX algorithms): they compute nothing themselves but call the
// engines of equilibration, factorisation, condition estimate, solve and
// refinement in a fixed order, undo the scaling and judge RCOND.
#pragma once
#include "f/f07_band_common.hpp"
#include "qorvex/f06_matrix.h"
#include "qorvex/f07_band.h"
#include "qorvex/frame.h"

namespace qv::band {

// The engines the expert drivers call, by element type.
template <class T> struct Expert;

template <> struct Expert<double> {
    using T = double;
    static void equ(const int* n, const int* kl, const int* ku, const T* ab, const int* ldab, double* r, double* c,
                    double* rowcnd, double* colcnd, double* amax, int* info) {
        f07bffn_(n, n, kl, ku, ab, ldab, r, c, rowcnd, colcnd, amax, info);
    }
    static void scale(const int* n, const int* kl, const int* ku, T* ab, const int* ldab, const double* r,
                      const double* c, const double* rowcnd, const double* colcnd, const double* amax, char* equed) {
        f07bbzn_(n, n, kl, ku, ab, ldab, r, c, rowcnd, colcnd, amax, equed, 1);
    }
    static void gbtrf(const int* n, const int* kl, const int* ku, T* ab, const int* ldab, int* ipiv, int* info) {
        f07bdfn_(n, n, kl, ku, ab, ldab, ipiv, info);
    }
    static void gbtrs(const char* tr, const int* n, const int* kl, const int* ku, const int* nrhs, const T* ab,
                      const int* ldab, const int* ipiv, T* b, const int* ldb, int* info) {
        f07befn_(tr, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info, 1);
    }
    static double tbnorm_max(const int* n, const int* k, const T* ab, const int* ldab, double* w) {
        return f06rlfn_("M", "U", "N", n, k, ab, ldab, w, 1, 1, 1);
    }
    static double gbnorm(const char* norm, const int* n, const int* kl, const int* ku, const T* ab, const int* ldab,
                         double* w) {
        return f06rbfn_(norm, n, kl, ku, ab, ldab, w, 1);
    }
    static void gbcon(const char* norm, const int* n, const int* kl, const int* ku, const T* ab, const int* ldab,
                      const int* ipiv, const double* anorm, double* rcond, T* work, int* aux, int* info) {
        f07bgfn_(norm, n, kl, ku, ab, ldab, ipiv, anorm, rcond, work, aux, info, 1);
    }
    static void copy_general(const int* m, const int* n, const T* a, const int* lda, T* b, const int* ldb) {
        f06qffn_("General", m, n, a, lda, b, ldb, 7);
    }
    static void gbrfs(const char* tr, const int* n, const int* kl, const int* ku, const int* nrhs, const T* ab,
                      const int* ldab, const T* afb, const int* ldafb, const int* ipiv, const T* b, const int* ldb,
                      T* x, const int* ldx, double* ferr, double* berr, T* work, int* aux, int* info) {
        f07bhfn_(tr, n, kl, ku, nrhs, ab, ldab, afb, ldafb, ipiv, b, ldb, x, ldx, ferr, berr, work, aux, info, 1);
    }
    // Tridiagonal engines.
    static void gttrf(const int* n, T* dl, T* d, T* du, T* du2, int* ipiv, int* info) {
        f07cdfn_(n, dl, d, du, du2, ipiv, info);
    }
    static double gtnorm(const char* norm, const int* n, const T* dl, const T* d, const T* du) {
        return f06rnfn_(norm, n, dl, d, du, 1);
    }
    static void gtcon(const char* norm, const int* n, const T* dl, const T* d, const T* du, const T* du2,
                      const int* ipiv, const double* anorm, double* rcond, T* work, int* aux, int* info) {
        f07cgfn_(norm, n, dl, d, du, du2, ipiv, anorm, rcond, work, aux, info, 1);
    }
    static void gttrs(const char* tr, const int* n, const int* nrhs, const T* dl, const T* d, const T* du,
                      const T* du2, const int* ipiv, T* b, const int* ldb, int* info) {
        f07cefn_(tr, n, nrhs, dl, d, du, du2, ipiv, b, ldb, info, 1);
    }
    static void gtrfs(const char* tr, const int* n, const int* nrhs, const T* dl, const T* d, const T* du,
                      const T* dlf, const T* df, const T* duf, const T* du2, const int* ipiv, const T* b,
                      const int* ldb, T* x, const int* ldx, double* ferr, double* berr, T* work, int* aux,
                      int* info) {
        f07chfn_(tr, n, nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, ldb, x, ldx, ferr, berr, work, aux, info, 1);
    }
};

template <> struct Expert<std::complex<double>> {
    using T = std::complex<double>;
    static void equ(const int* n, const int* kl, const int* ku, const T* ab, const int* ldab, double* r, double* c,
                    double* rowcnd, double* colcnd, double* amax, int* info) {
        f07btfn_(n, n, kl, ku, ab, ldab, r, c, rowcnd, colcnd, amax, info);
    }
    static void scale(const int* n, const int* kl, const int* ku, T* ab, const int* ldab, const double* r,
                      const double* c, const double* rowcnd, const double* colcnd, const double* amax, char* equed) {
        f07bpzn_(n, n, kl, ku, ab, ldab, r, c, rowcnd, colcnd, amax, equed, 1);
    }
    static void gbtrf(const int* n, const int* kl, const int* ku, T* ab, const int* ldab, int* ipiv, int* info) {
        f07brfn_(n, n, kl, ku, ab, ldab, ipiv, info);
    }
    static void gbtrs(const char* tr, const int* n, const int* kl, const int* ku, const int* nrhs, const T* ab,
                      const int* ldab, const int* ipiv, T* b, const int* ldb, int* info) {
        f07bsfn_(tr, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info, 1);
    }
    static double tbnorm_max(const int* n, const int* k, const T* ab, const int* ldab, double* w) {
        return f06ulfn_("M", "U", "N", n, k, ab, ldab, w, 1, 1, 1);
    }
    static double gbnorm(const char* norm, const int* n, const int* kl, const int* ku, const T* ab, const int* ldab,
                         double* w) {
        return f06ubfn_(norm, n, kl, ku, ab, ldab, w, 1);
    }
    static void gbcon(const char* norm, const int* n, const int* kl, const int* ku, const T* ab, const int* ldab,
                      const int* ipiv, const double* anorm, double* rcond, T* work, double* aux, int* info) {
        f07bufn_(norm, n, kl, ku, ab, ldab, ipiv, anorm, rcond, work, aux, info, 1);
    }
    static void copy_general(const int* m, const int* n, const T* a, const int* lda, T* b, const int* ldb) {
        f06tffn_("General", m, n, a, lda, b, ldb, 7);
    }
    static void gbrfs(const char* tr, const int* n, const int* kl, const int* ku, const int* nrhs, const T* ab,
                      const int* ldab, const T* afb, const int* ldafb, const int* ipiv, const T* b, const int* ldb,
                      T* x, const int* ldx, double* ferr, double* berr, T* work, double* aux, int* info) {
        f07bvfn_(tr, n, kl, ku, nrhs, ab, ldab, afb, ldafb, ipiv, b, ldb, x, ldx, ferr, berr, work, aux, info, 1);
    }
    static void gttrf(const int* n, T* dl, T* d, T* du, T* du2, int* ipiv, int* info) {
        f07crfn_(n, dl, d, du, du2, ipiv, info);
    }
    static double gtnorm(const char* norm, const int* n, const T* dl, const T* d, const T* du) {
        return f06unfn_(norm, n, dl, d, du, 1);
    }
    static void gtcon(const char* norm, const int* n, const T* dl, const T* d, const T* du, const T* du2,
                      const int* ipiv, const double* anorm, double* rcond, T* work, double*, int* info) {
        f07cufn_(norm, n, dl, d, du, du2, ipiv, anorm, rcond, work, info, 1);
    }
    static void gttrs(const char* tr, const int* n, const int* nrhs, const T* dl, const T* d, const T* du,
                      const T* du2, const int* ipiv, T* b, const int* ldb, int* info) {
        f07csfn_(tr, n, nrhs, dl, d, du, du2, ipiv, b, ldb, info, 1);
    }
    static void gtrfs(const char* tr, const int* n, const int* nrhs, const T* dl, const T* d, const T* du,
                      const T* dlf, const T* df, const T* duf, const T* du2, const int* ipiv, const T* b,
                      const int* ldb, T* x, const int* ldx, double* ferr, double* berr, T* work, double* aux,
                      int* info) {
        f07cvfn_(tr, n, nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, ldb, x, ldx, ferr, berr, work, aux, info, 1);
    }
};

// RCMIN ≤ 0 of a caller's scale factors is a bad argument; otherwise their
// spread max(RCMIN, SMLNUM)/min(RCMAX, BIGNUM) (1 for N = 0).
inline bool scale_spread(int n, const double* s, double* cnd) {
    const double smlnum = x02amfn_(), bignum = 1.0 / smlnum;
    double rcmin = bignum, rcmax = 0.0;
    for (int i = 0; i < n; ++i) {
        rcmin = keep_min(rcmin, s[i]);
        rcmax = keep_max(rcmax, s[i]);
    }
    if (rcmin <= 0.0) return false;
    *cnd = n > 0 ? keep_max(rcmin, smlnum) / keep_min(rcmax, bignum) : 1.0;
    return true;
}

// ---- band expert driver ---------------------------------------------------
// `work` holds 3N reals (real) or 2N complex (complex); `aux` is IWORK (real)
// or RWORK (complex, which returns the pivot growth in RWORK(1)).
template <class T, class Aux>
void band_expert(const char* fact, const char* trans, int n, int kl, int ku, int nrhs, T* ab, int ldab, T* afb,
                 int ldafb, int* ipiv, char* equed, double* r, double* c, T* b, int ldb, T* x, int ldx, double* rcond,
                 double* ferr, double* berr, T* work, Aux* aux, int* info, const char* text) {
    using E = Expert<T>;
    constexpr bool cplx = is_complex_v<T>;
    *info = 0;
    const char f = letter(fact), t = letter(trans);
    const bool nofact = f == 'N', equil = f == 'E', notran = t == 'N';
    bool rowequ = false, colequ = false;
    double rowcnd = 1.0, colcnd = 1.0, amax = 0.0;
    if (nofact || equil) {
        equed[0] = 'N';
    } else {
        const char e = letter(equed);
        rowequ = e == 'R' || e == 'B';
        colequ = e == 'C' || e == 'B';
    }
    if (!nofact && !equil && f != 'F') return reject(info, text, 1);
    if (!valid_trans(t)) return reject(info, text, 2);
    if (n < 0) return reject(info, text, 3);
    if (kl < 0) return reject(info, text, 4);
    if (ku < 0) return reject(info, text, 5);
    if (nrhs < 0) return reject(info, text, 6);
    if (ldab < kl + ku + 1) return reject(info, text, 8);
    if (ldafb < 2 * kl + ku + 1) return reject(info, text, 10);
    if (f == 'F') {
        const char e = letter(equed);
        if (e != 'N' && e != 'R' && e != 'C' && e != 'B') return reject(info, text, 12);
    }
    if (rowequ && !scale_spread(n, r, &rowcnd)) return reject(info, text, 13);
    if (colequ && !scale_spread(n, c, &colcnd)) return reject(info, text, 14);
    if (ldb < imax(1, n)) return reject(info, text, 16);
    if (ldx < imax(1, n)) return reject(info, text, 18);

    double* rw;  // the real workspace of the norms, whose first element returns the growth
    if constexpr (cplx) rw = aux;
    else rw = work;

    if (equil) {
        int infequ = 0;
        E::equ(&n, &kl, &ku, ab, &ldab, r, c, &rowcnd, &colcnd, &amax, &infequ);
        if (infequ == 0) {
            E::scale(&n, &kl, &ku, ab, &ldab, r, c, &rowcnd, &colcnd, &amax, equed);
            rowequ = equed[0] == 'R' || equed[0] == 'B';
            colequ = equed[0] == 'C' || equed[0] == 'B';
        }
    }
    const idx lb = ldb, lx = ldx, la = ldab, lf = ldafb;
    if (notran ? rowequ : colequ) {
        const double* s = notran ? r : c;
        for (int j = 0; j < nrhs; ++j)
            for (int i = 0; i < n; ++i) b[i + j * lb] = rmul(s[i], b[i + j * lb]);
    }

    if (nofact || equil) {
        for (int j = 0; j < n; ++j) {
            const int j1 = imax(j - ku, 0), j2 = imin(j + kl, n - 1);
            Blas<T>::copy(j2 - j1 + 1, ab + (ku - j + j1) + j * la, afb + (kl + ku - j + j1) + j * lf);
        }
        E::gbtrf(&n, &kl, &ku, afb, &ldafb, ipiv, info);
        if (*info > 0) {
            const int k = *info;
            double anorm = 0.0;
            for (int j = 0; j < k; ++j)
                for (int i = imax(ku - j, 0); i <= imin(n + ku - 1 - j, kl + ku); ++i)
                    anorm = keep_max(anorm, qv::modulus(ab[i + j * la]));
            const int kd = imin(k - 1, kl + ku);
            double growth = E::tbnorm_max(&k, &kd, afb + imax(0, kl + ku + 1 - k), &ldafb, rw);
            growth = growth == 0.0 ? 1.0 : anorm / growth;
            rw[0] = growth;
            *rcond = 0.0;
            return;
        }
    }

    const char* norm = notran ? "1" : "I";
    const double anorm = E::gbnorm(norm, &n, &kl, &ku, ab, &ldab, rw);
    const int kd = kl + ku;
    double growth = E::tbnorm_max(&n, &kd, afb, &ldafb, rw);
    growth = growth == 0.0 ? 1.0 : E::gbnorm("M", &n, &kl, &ku, ab, &ldab, rw) / growth;

    E::gbcon(norm, &n, &kl, &ku, afb, &ldafb, ipiv, &anorm, rcond, work, aux, info);
    E::copy_general(&n, &nrhs, b, &ldb, x, &ldx);
    const char tr[1] = {trans[0]};
    E::gbtrs(tr, &n, &kl, &ku, &nrhs, afb, &ldafb, ipiv, x, &ldx, info);
    E::gbrfs(tr, &n, &kl, &ku, &nrhs, ab, &ldab, afb, &ldafb, ipiv, b, &ldb, x, &ldx, ferr, berr, work, aux, info);

    if (notran ? colequ : rowequ) {
        const double* s = notran ? c : r;
        const double cnd = notran ? colcnd : rowcnd;
        for (int j = 0; j < nrhs; ++j)
            for (int i = 0; i < n; ++i) x[i + j * lx] = rmul(s[i], x[i + j * lx]);
        for (int j = 0; j < nrhs; ++j) ferr[j] /= cnd;
    }
    if (*rcond < x02ajfn_()) *info = n + 1;
    rw[0] = growth;
}

// ---- tridiagonal expert driver ---------------------------------------------
template <class T, class Aux>
void tri_expert(const char* fact, const char* trans, int n, int nrhs, const T* dl, const T* d, const T* du, T* dlf,
                T* df, T* duf, T* du2, int* ipiv, const T* b, int ldb, T* x, int ldx, double* rcond, double* ferr,
                double* berr, T* work, Aux* aux, int* info, const char* text) {
    using E = Expert<T>;
    *info = 0;
    const char f = letter(fact), t = letter(trans);
    const bool nofact = f == 'N';
    if (!nofact && f != 'F') return reject(info, text, 1);
    if (!valid_trans(t)) return reject(info, text, 2);
    if (n < 0) return reject(info, text, 3);
    if (nrhs < 0) return reject(info, text, 4);
    if (ldb < imax(1, n)) return reject(info, text, 14);
    if (ldx < imax(1, n)) return reject(info, text, 16);
    if (nofact) {
        Blas<T>::copy(n, d, df);
        if (n > 1) {
            Blas<T>::copy(n - 1, dl, dlf);
            Blas<T>::copy(n - 1, du, duf);
        }
        E::gttrf(&n, dlf, df, duf, du2, ipiv, info);
        if (*info > 0) {
            *rcond = 0.0;
            return;
        }
    }
    const char* norm = t == 'N' ? "1" : "I";
    const double anorm = E::gtnorm(norm, &n, dl, d, du);
    E::gtcon(norm, &n, dlf, df, duf, du2, ipiv, &anorm, rcond, work, aux, info);
    E::copy_general(&n, &nrhs, b, &ldb, x, &ldx);
    const char tr[1] = {trans[0]};
    E::gttrs(tr, &n, &nrhs, dlf, df, duf, du2, ipiv, x, &ldx, info);
    E::gtrfs(tr, &n, &nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, &ldb, x, &ldx, ferr, berr, work, aux, info);
    if (*rcond < x02ajfn_()) *info = n + 1;
}

}  // namespace qv::band
