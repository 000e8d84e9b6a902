// Least squares and minimum-norm solutions for a full-rank A by QR (M >= N)
// or LQ (M < N), the published GELS algorithm, one template for the real and
// the complex engines. A and B are scaled into a safe range first.
#pragma once
#include <algorithm>

#include "f/f08_qr_lq.hpp"
#include "qorvex/f06_matrix.h"
#include "qorvex/f07_tri.h"
#include "qorvex/f08_ls.h"
#include "qorvex/f08_tri.h"

namespace qv::qr {

struct GelsNames {
    const char* name;  // 13 characters
    const char* codes[4];  // QR, apply Q (QR), LQ, apply Q (LQ)
};

template <class T>
void gels(const char* trans, int m, int n, int nrhs, T* a, int lda, T* b, int ldb, T* work, int lwork, int* info,
          const GelsNames& nm) {
    constexpr bool cplx = is_complex_v<T>;
    const char* ct = Blas<T>::ct;
    *info = 0;
    const int mn = std::min(m, n);
    const bool query = lwork == -1;
    const char tr = letter(trans);
    const bool tpsd = tr != 'N';
    int bad = 0;
    if (tr != 'N' && tr != Field<T>::ct) bad = 1;
    else if (m < 0) bad = 2;
    else if (n < 0) bad = 3;
    else if (nrhs < 0) bad = 4;
    else if (lda < std::max(1, m)) bad = 6;
    else if (ldb < std::max({1, m, n})) bad = 8;
    else if (lwork < std::max(1, mn + std::max(mn, nrhs)) && !query) bad = 10;
    long long wsize = 1;
    if (bad == 0 || bad == 10) {
        const int nb = m >= n ? std::max(tuning(1, nm.codes[0]), tuning(1, nm.codes[1]))
                              : std::max(tuning(1, nm.codes[2]), tuning(1, nm.codes[3]));
        wsize = std::max(1LL, mn + static_cast<long long>(std::max(mn, nrhs)) * nb);
        put_size(work, wsize);
    }
    if (report(bad, nm.name, info)) return;
    if (query) return;
    const int mx = std::max(m, n);
    auto zero_rows = [&](int first, int last) {  // rows first..last (from 1) of B := 0
        const T z(0);
        const int rows = last - first + 1;
        if (rows <= 0) return;
        if constexpr (cplx) f06thfn_("General", &rows, &nrhs, &z, &z, at(b, ldb, first - 1, 0), &ldb, 7);
        else f06qhfn_("General", &rows, &nrhs, &z, &z, at(b, ldb, first - 1, 0), &ldb, 7);
    };
    if (std::min({m, n, nrhs}) == 0) {
        zero_rows(1, mx);
        return;
    }
    const double smlnum = x02amfn_() / (x02bhfn_() * x02ajfn_()), bignum = 1.0 / smlnum;
    const int zero = 0;
    int iinfo = 0;
    double dummy[1];
    auto scale = [&](double from, double to, int rows, int cols, T* x, int ldx) {
        if constexpr (cplx) f08jsvn_("G", &zero, &zero, &from, &to, &rows, &cols, x, &ldx, &iinfo, 1);
        else f08jevn_("G", &zero, &zero, &from, &to, &rows, &cols, x, &ldx, &iinfo, 1);
    };
    auto maxnorm = [&](int rows, int cols, const T* x, int ldx) {
        if constexpr (cplx) return f06uafn_("M", &rows, &cols, x, &ldx, dummy, 1);
        else return f06rafn_("M", &rows, &cols, x, &ldx, dummy, 1);
    };
    const double anrm = maxnorm(m, n, a, lda);
    int iascl = 0, ibscl = 0;
    if (anrm > 0.0 && anrm < smlnum) {
        scale(anrm, smlnum, m, n, a, lda);
        iascl = 1;
    } else if (anrm > bignum) {
        scale(anrm, bignum, m, n, a, lda);
        iascl = 2;
    } else if (anrm == 0.0) {
        zero_rows(1, mx);
        put_size(work, wsize);
        return;
    }
    const int brow = tpsd ? n : m;
    const double bnrm = maxnorm(brow, nrhs, b, ldb);
    if (bnrm > 0.0 && bnrm < smlnum) {
        scale(bnrm, smlnum, brow, nrhs, b, ldb);
        ibscl = 1;
    } else if (bnrm > bignum) {
        scale(bnrm, bignum, brow, nrhs, b, ldb);
        ibscl = 2;
    }
    T* tau = work;
    T* w = work + mn;
    const int len = lwork - mn;
    auto solve = [&](const char* uplo, const char* op, int order) {  // true when R or L is singular
        if constexpr (cplx) f07tsfn_(uplo, op, "Non-unit", &order, &nrhs, a, &lda, b, &ldb, info, 1, 1, 1);
        else f07tefn_(uplo, op, "Non-unit", &order, &nrhs, a, &lda, b, &ldb, info, 1, 1, 1);
        if (*info > 0 && cplx) put_size(work, wsize);
        return *info > 0;
    };
    auto qr_apply = [&](const char* op, int k) {
        if constexpr (cplx) f08aufn_("Left", op, &m, &nrhs, &k, a, &lda, tau, b, &ldb, w, &len, &iinfo, 4, 19);
        else f08agfn_("Left", op, &m, &nrhs, &k, a, &lda, tau, b, &ldb, w, &len, &iinfo, 4, 9);
    };
    auto lq_apply = [&](const char* op) {
        if constexpr (cplx) f08axfn_("Left", op, &n, &nrhs, &m, a, &lda, tau, b, &ldb, w, &len, &iinfo, 4, 19);
        else f08akfn_("Left", op, &n, &nrhs, &m, a, &lda, tau, b, &ldb, w, &len, &iinfo, 4, 9);
    };
    int rows;
    if (m >= n) {
        if constexpr (cplx) f08asfn_(&m, &n, a, &lda, tau, w, &len, &iinfo);
        else f08aefn_(&m, &n, a, &lda, tau, w, &len, &iinfo);
        if (!tpsd) {
            qr_apply(ct, n);
            if (solve("Upper", "No transpose", n)) return;
            rows = n;
        } else {
            if (solve("Upper", ct, n)) return;
            zero_rows(n + 1, m);
            qr_apply("No transpose", n);
            rows = m;
        }
    } else {
        if constexpr (cplx) f08avfn_(&m, &n, a, &lda, tau, w, &len, &iinfo);
        else f08ahfn_(&m, &n, a, &lda, tau, w, &len, &iinfo);
        if (!tpsd) {
            if (solve("Lower", "No transpose", m)) return;
            zero_rows(m + 1, n);
            lq_apply(ct);
            rows = n;
        } else {
            lq_apply("No transpose");
            if (solve("Lower", ct, m)) return;
            rows = m;
        }
    }
    if (iascl == 1) scale(anrm, smlnum, rows, nrhs, b, ldb);
    else if (iascl == 2) scale(anrm, bignum, rows, nrhs, b, ldb);
    if (ibscl == 1) scale(smlnum, bnrm, rows, nrhs, b, ldb);
    else if (ibscl == 2) scale(bignum, bnrm, rows, nrhs, b, ldb);
    put_size(work, wsize);
}

}  // namespace qv::qr
