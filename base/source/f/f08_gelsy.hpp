// Minimum-norm least squares for a possibly rank-deficient A (the published
// GELSY algorithm): A P = Q R with column pivoting, the rank grown one column
// at a time by incremental condition estimation (LAIC1), the leading rows of
// R reduced to T11 by an RZ factorisation, then Qᴴ B, a triangular solve, Zᴴ
// and P. One template for the real and the complex engines.
#pragma once
#include <algorithm>
#include <cmath>

#include "f/f08_qrcp.hpp"
#include "f/f08_rz.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_level3.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f08_ls.h"
#include "qorvex/f08_tri.h"

namespace qv::qr {

// LAIC1: one step of incremental condition estimation. x is the current
// approximate singular vector (j elements, unit norm) of a triangle whose
// singular value estimate is sest; w and gamma the new column. Returns in
// sestpr the estimate for the grown triangle and in s, c the new vector
// (s x, c). job 1 tracks the largest singular value, 2 the smallest; any
// other job writes nothing.
template <class T>
void icond(int job, int j, const T* x, double sest, const T* w, T gamma, double* sestpr, T* s, T* c) {
    constexpr bool cplx = is_complex_v<T>;
    const double eps = x02ajfn_();
    T alpha;
    const int one = 1;
    if constexpr (cplx) alpha = f06gbfn_(&j, x, &one, w, &one);
    else alpha = vendor::ddot(&j, x, &one, w, &one);
    const double absalp = modulus(alpha), absgam = modulus(gamma), absest = std::fabs(sest);
    auto sgn = [](double v) { return std::signbit(v) ? -1.0 : 1.0; };
    auto unit = [&](T& p, T& q) {  // p, q := p, q / sqrt(|p|² + |q|²)
        const double tmp = std::sqrt(abs2(p) + abs2(q));
        p = p / tmp;
        q = q / tmp;
        return tmp;
    };
    if (job == 1) {
        if (sest == 0.0) {
            const double s1 = std::max(absgam, absalp);
            if (s1 == 0.0) {
                *s = T(0), *c = T(1), *sestpr = 0.0;
            } else {
                *s = alpha / s1;
                *c = gamma / s1;
                *sestpr = s1 * unit(*s, *c);
            }
        } else if (absgam <= eps * absest) {
            *s = T(1), *c = T(0);
            const double tmp = std::max(absest, absalp);
            const double s1 = absest / tmp, s2 = absalp / tmp;
            *sestpr = tmp * std::sqrt(s1 * s1 + s2 * s2);
        } else if (absalp <= eps * absest) {
            if (absgam <= absest) *s = T(1), *c = T(0), *sestpr = absest;
            else *s = T(0), *c = T(1), *sestpr = absgam;
        } else if (absest <= eps * absalp || absest <= eps * absgam) {
            const bool a_big = absgam <= absalp;
            const double big = a_big ? absalp : absgam, small = a_big ? absgam : absalp;
            const double tmp = small / big, scl = std::sqrt(1.0 + tmp * tmp);
            *sestpr = big * scl;
            if constexpr (cplx) {
                *s = (alpha / big) / scl;
                *c = (gamma / big) / scl;
            } else if (a_big) {
                *c = (gamma / absalp) / scl;
                *s = sgn(alpha) / scl;
            } else {
                *s = (alpha / absgam) / scl;
                *c = sgn(gamma) / scl;
            }
        } else {
            const double zeta1 = absalp / absest, zeta2 = absgam / absest;
            const double b = (1.0 - zeta1 * zeta1 - zeta2 * zeta2) * 0.5, cc = zeta1 * zeta1;
            const double t = b > 0.0 ? cc / (b + std::sqrt(b * b + cc)) : std::sqrt(b * b + cc) - b;
            T sine = neg(alpha / absest) / t, cosine = neg(gamma / absest) / (1.0 + t);
            unit(sine, cosine);
            *s = sine, *c = cosine;
            *sestpr = std::sqrt(t + 1.0) * absest;
        }
    } else if (job == 2) {
        if (sest == 0.0) {
            *sestpr = 0.0;
            T sine = T(1), cosine = T(0);
            if (std::max(absgam, absalp) != 0.0) sine = neg(conj(gamma)), cosine = conj(alpha);
            const double s1 = std::max(modulus(sine), modulus(cosine));
            *s = sine / s1;
            *c = cosine / s1;
            unit(*s, *c);
        } else if (absgam <= eps * absest) {
            *s = T(0), *c = T(1), *sestpr = absgam;
        } else if (absalp <= eps * absest) {
            if (absgam <= absest) *s = T(0), *c = T(1), *sestpr = absgam;
            else *s = T(1), *c = T(0), *sestpr = absest;
        } else if (absest <= eps * absalp || absest <= eps * absgam) {
            const bool a_big = absgam <= absalp;
            const double big = a_big ? absalp : absgam, small = a_big ? absgam : absalp;
            const double tmp = small / big, scl = std::sqrt(1.0 + tmp * tmp);
            *sestpr = a_big ? absest * (tmp / scl) : absest / scl;
            if constexpr (cplx) {
                *s = neg(conj(gamma) / big) / scl;
                *c = (conj(alpha) / big) / scl;
            } else if (a_big) {
                *s = -(gamma / absalp) / scl;
                *c = sgn(alpha) / scl;
            } else {
                *c = (alpha / absgam) / scl;
                *s = -sgn(gamma) / scl;
            }
        } else {
            const double zeta1 = absalp / absest, zeta2 = absgam / absest;
            const double norma = std::max(1.0 + zeta1 * zeta1 + zeta1 * zeta2, zeta1 * zeta2 + zeta2 * zeta2);
            const double test = 1.0 + 2.0 * (zeta1 - zeta2) * (zeta1 + zeta2);
            T sine, cosine;
            if (test >= 0.0) {
                const double b = (zeta1 * zeta1 + zeta2 * zeta2 + 1.0) * 0.5, cc = zeta2 * zeta2;
                const double t = cc / (b + std::sqrt(std::fabs(b * b - cc)));
                sine = (alpha / absest) / (1.0 - t);
                cosine = neg(gamma / absest) / t;
                *sestpr = std::sqrt(t + 4.0 * eps * eps * norma) * absest;
            } else {
                const double b = (zeta2 * zeta2 + zeta1 * zeta1 - 1.0) * 0.5, cc = zeta1 * zeta1;
                const double t = b >= 0.0 ? -cc / (b + std::sqrt(b * b + cc)) : b - std::sqrt(b * b + cc);
                sine = neg(alpha / absest) / t;
                cosine = neg(gamma / absest) / (1.0 + t);
                *sestpr = std::sqrt(1.0 + t + 4.0 * eps * eps * norma) * absest;
            }
            unit(sine, cosine);
            *s = sine, *c = cosine;
        }
    }
}

// The names and tuning codes of one GELSY engine.
struct GelsyNames {
    const char* name;
    const char* codes[4];  // QR, RZ, apply Q, apply Z
};

template <class T>
void gelsy(int m, int n, int nrhs, T* a, int lda, T* b, int ldb, int* jpvt, double rcond, int* rank, T* work,
           int lwork, double* rwork, int* info, const GelsyNames& nm) {
    using B = Blas<T>;
    constexpr bool cplx = is_complex_v<T>;
    *info = 0;
    const int mn = std::min(m, n);
    const int ismin = mn, ismax = 2 * mn;  // from 0
    const bool query = lwork == -1;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0) bad = 2;
    else if (nrhs < 0) bad = 3;
    else if (lda < std::max(1, m)) bad = 5;
    else if (ldb < std::max({1, m, n})) bad = 7;
    int lwkopt = 1;
    if (bad == 0) {
        int lwkmin = 1;
        if (mn != 0 && nrhs != 0) {
            int nb = 0;
            for (const char* code : nm.codes) nb = std::max(nb, tuning(1, code));
            lwkmin = mn + std::max({2 * mn, n + 1, mn + nrhs});
            // The pivoted QR gets LWORK − MN and needs 3N + 1 of it (real).
            if constexpr (!cplx) lwkmin = std::max(lwkmin, mn + 3 * n + 1);
            lwkopt = std::max({lwkmin, mn + 2 * n + nb * (n + 1), 2 * mn + nb * nrhs});
        }
        put_size(work, lwkopt);
        if (lwork < lwkmin && !query) bad = 12;
    }
    if (report(bad, nm.name, info)) return;
    if (query) return;
    if (mn == 0 || nrhs == 0) {
        *rank = 0;
        return;
    }
    const double smlnum = x02amfn_() / (x02bhfn_() * x02ajfn_()), bignum = 1.0 / smlnum;
    const int zero = 0, mx = std::max(m, n);
    int iinfo = 0;
    double* nwork = cplx ? rwork : reinterpret_cast<double*>(work);
    auto scale = [&](const char* type, double from, double to, int rows, int cols, T* x, int ldx) {
        if constexpr (cplx) f08jsvn_(type, &zero, &zero, &from, &to, &rows, &cols, x, &ldx, &iinfo, 1);
        else f08jevn_(type, &zero, &zero, &from, &to, &rows, &cols, x, &ldx, &iinfo, 1);
    };
    auto zero_b = [&] {
        const T z(0);
        if constexpr (cplx) f06thfn_("General", &mx, &nrhs, &z, &z, b, &ldb, 7);
        else f06qhfn_("General", &mx, &nrhs, &z, &z, b, &ldb, 7);
        *rank = 0;
        put_size(work, lwkopt);
    };
    auto maxnorm = [&](int rows, int cols, const T* x, int ldx) {
        if constexpr (cplx) return f06uafn_("M", &rows, &cols, x, &ldx, nwork, 1);
        else return f06rafn_("M", &rows, &cols, x, &ldx, nwork, 1);
    };
    const double anrm = maxnorm(m, n, a, lda);
    int iascl = 0, ibscl = 0;
    if (anrm > 0.0 && anrm < smlnum) {
        scale("G", anrm, smlnum, m, n, a, lda);
        iascl = 1;
    } else if (anrm > bignum) {
        scale("G", anrm, bignum, m, n, a, lda);
        iascl = 2;
    } else if (anrm == 0.0) {
        zero_b();
        return;
    }
    const double bnrm = maxnorm(m, nrhs, b, ldb);
    if (bnrm > 0.0 && bnrm < smlnum) {
        scale("G", bnrm, smlnum, m, nrhs, b, ldb);
        ibscl = 1;
    } else if (bnrm > bignum) {
        scale("G", bnrm, bignum, m, nrhs, b, ldb);
        ibscl = 2;
    }
    const int lw1 = lwork - mn, lw2 = lwork - 2 * mn;
    if constexpr (cplx) f08btfn_(&m, &n, a, &lda, jpvt, work, work + mn, &lw1, rwork, &iinfo);
    else f08bffn_(&m, &n, a, &lda, jpvt, work, work + mn, &lw1, &iinfo);
    // The rank: grow while the estimated condition stays below 1/RCOND.
    work[ismin] = T(1);
    work[ismax] = T(1);
    double smax = modulus(a[0]), smin = smax;
    if (is_zero(a[0])) {
        zero_b();
        return;
    }
    *rank = 1;
    while (*rank < mn) {
        const int i = *rank + 1;
        double sminpr, smaxpr;
        T s1, c1, s2, c2;
        icond(2, *rank, &work[ismin], smin, at(a, lda, 0, i - 1), *at(a, lda, i - 1, i - 1), &sminpr, &s1, &c1);
        icond(1, *rank, &work[ismax], smax, at(a, lda, 0, i - 1), *at(a, lda, i - 1, i - 1), &smaxpr, &s2, &c2);
        if (!(sminpr >= smaxpr * rcond)) break;
        for (int k = 0; k < *rank; ++k) {
            work[ismin + k] = mul(s1, work[ismin + k]);
            work[ismax + k] = mul(s2, work[ismax + k]);
        }
        work[ismin + *rank] = c1;
        work[ismax + *rank] = c2;
        smin = sminpr;
        smax = smaxpr;
        ++*rank;
    }
    // (R11 R12) = (T11 0) Z.
    if (*rank < n) {
        if constexpr (cplx) f08bvfn_(rank, &n, a, &lda, work + mn, work + 2 * mn, &lw2, &iinfo);
        else f08bhfn_(rank, &n, a, &lda, work + mn, work + 2 * mn, &lw2, &iinfo);
    }
    // B := Qᴴ B.
    if constexpr (cplx)
        f08aufn_("Left", "Conjugate transpose", &m, &nrhs, &mn, a, &lda, work, b, &ldb, work + 2 * mn, &lw2, &iinfo,
                 4, 19);
    else
        f08agfn_("Left", "Transpose", &m, &nrhs, &mn, a, &lda, work, b, &ldb, work + 2 * mn, &lw2, &iinfo, 4, 9);
    // B(1:RANK, :) := T11⁻¹ B(1:RANK, :), through the published name.
    const T one(1.0);
    if constexpr (cplx) ztrsm_("Left", "Upper", "No transpose", "Non-unit", rank, &nrhs, &one, a, &lda, b, &ldb, 4, 5, 12, 8);
    else dtrsm_("Left", "Upper", "No transpose", "Non-unit", rank, &nrhs, &one, a, &lda, b, &ldb, 4, 5, 12, 8);
    for (int j = 0; j < nrhs; ++j)
        for (int i = *rank; i < n; ++i) *at(b, ldb, i, j) = T(0);
    // B := Zᴴ B.
    if (*rank < n) {
        const int l = n - *rank;
        if constexpr (cplx)
            f08bxfn_("Left", "Conjugate transpose", &n, &nrhs, rank, &l, a, &lda, work + mn, b, &ldb, work + 2 * mn,
                     &lw2, &iinfo, 4, 19);
        else
            f08bkfn_("Left", "Transpose", &n, &nrhs, rank, &l, a, &lda, work + mn, b, &ldb, work + 2 * mn, &lw2,
                     &iinfo, 4, 9);
    }
    // B := P B.
    for (int j = 0; j < nrhs; ++j) {
        for (int i = 0; i < n; ++i) work[jpvt[i] - 1] = *at(b, ldb, i, j);
        B::copy(n, work, 1, at(b, ldb, 0, j), 1);
    }
    if (iascl != 0) {
        const double s = iascl == 1 ? smlnum : bignum;
        scale("G", anrm, s, n, nrhs, b, ldb);
        scale("U", s, anrm, *rank, *rank, a, lda);
    }
    if (ibscl != 0) scale("G", ibscl == 1 ? smlnum : bignum, bnrm, n, nrhs, b, ldb);
    put_size(work, lwkopt);
}

}  // namespace qv::qr
