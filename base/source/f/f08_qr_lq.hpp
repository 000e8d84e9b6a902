// Blocked LQ factorisation, generation of Q and multiplication by Q (the
// published GELQF, ORGLQ/UNGLQ and ORMLQ/UNMLQ algorithms), one template for
// the real and the complex engines. Panels of NB rows are done by the
// unblocked routines and gathered into block reflectors (forward, rowwise)
// for the rest of the matrix; block sizes come from the tuning table.
#pragma once
#include <algorithm>
#include <climits>

#include "f/f08_qr_unblocked.hpp"
#include "qorvex/f07_lu.h"
#include "qorvex/services.h"

namespace qv::qr {

// Entry ispec of the tuning row `code` (a 7-character engine name).
inline int tuning(int ispec, const char* code) {
    int v = 0;
    const int get = 0;
    f07zazn_(&ispec, code, &v, &get, 7);
    return v;
}

// WORK(1) := n as the workspace length (complex: imaginary part 0).
template <class T>
inline void put_size(T* work, long long n) {
    const double d = n > INT_MAX ? static_cast<double>(n) : [&] {
        const int i = static_cast<int>(n);
        return w02aazn_(&i);
    }();
    work[0] = T(d);
}

// The names of one family: the engine's tuning code and the two messages.
struct LqNames {
    const char* code;     // "F08AHFN"
    const char* blocked;  // "F08AHF/DGELQF"
    const char* unblocked;
};

// The block sizes that the factorisation and the generation share: NB, NBMIN
// and NX from the table and the workspace; IWS the workspace they take.
struct Blocking {
    int nb, nbmin, nx, ldwork;
    long long iws;
};
inline Blocking blocking(int nb, int m, int k, int lwork, const char* code) {
    Blocking b{nb, 2, 0, m, m};
    if (nb > 1 && nb < k) {
        b.nx = std::max(0, tuning(3, code));
        if (b.nx < k) {
            b.iws = static_cast<long long>(m) * nb;
            if (lwork < b.iws) {
                b.nb = lwork / m;
                b.nbmin = std::max(2, tuning(2, code));
            }
        }
    }
    return b;
}

template <class T>
void lq_factor(int m, int n, T* a, int lda, T* tau, T* work, int lwork, int* info, const LqNames& nm) {
    *info = 0;
    const int nb0 = tuning(1, nm.code);
    const int k = std::min(m, n);
    const long long lwkopt = k == 0 ? 1 : std::max(1LL, static_cast<long long>(m) * nb0);
    put_size(work, lwkopt);
    const int lwmin = k == 0 ? 1 : std::max(1, m);
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0) bad = 2;
    else if (lda < std::max(1, m)) bad = 4;
    else if (lwork < lwmin && lwork != -1) bad = 7;
    if (report(bad, nm.blocked, info)) return;
    if (lwork == -1 || k == 0) return;
    const Blocking b = blocking(nb0, m, k, lwork, nm.code);
    const int nb = b.nb, ldwork = b.ldwork;
    int iinfo = 0, i = 1;
    if (nb >= b.nbmin && nb < k && b.nx < k) {
        for (i = 1; i <= k - b.nx; i += nb) {
            const int ib = std::min(k - i + 1, nb);
            T* aii = at(a, lda, i - 1, i - 1);
            lq_unblocked(ib, n - i + 1, aii, lda, &tau[i - 1], work, &iinfo, nm.unblocked);
            if (i + ib <= m) {
                form_t("Forward", "Rowwise", n - i + 1, ib, aii, lda, &tau[i - 1], work, ldwork);
                apply_block("Right", "No transpose", "Forward", "Rowwise", m - i - ib + 1, n - i + 1, ib, aii, lda,
                            work, ldwork, at(a, lda, i + ib - 1, i - 1), lda, work + ib, ldwork);
            }
        }
    }
    if (i <= k) lq_unblocked(m - i + 1, n - i + 1, at(a, lda, i - 1, i - 1), lda, &tau[i - 1], work, &iinfo,
                             nm.unblocked);
    put_size(work, b.iws);
}

template <class T>
void lq_generate(int m, int n, int k, T* a, int lda, const T* tau, T* work, int lwork, int* info,
                 const LqNames& nm) {
    *info = 0;
    const int nb0 = tuning(1, nm.code);
    put_size(work, std::max(1LL, static_cast<long long>(m) * nb0));
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < m) bad = 2;
    else if (k < 0 || k > m) bad = 3;
    else if (lda < std::max(1, m)) bad = 5;
    else if (lwork < std::max(1, m) && lwork != -1) bad = 8;
    if (report(bad, nm.blocked, info)) return;
    if (lwork == -1) return;
    if (m <= 0) {
        put_size(work, 1);
        return;
    }
    const Blocking b = blocking(nb0, m, k, lwork, nm.code);
    const int nb = b.nb, ldwork = b.ldwork;
    int ki = 0, kk = 0, iinfo = 0;
    if (nb >= b.nbmin && nb < k && b.nx < k) {
        ki = ((k - b.nx - 1) / nb) * nb;
        kk = std::min(k, ki + nb);
        for (int j = 1; j <= kk; ++j)
            for (int i = kk + 1; i <= m; ++i) *at(a, lda, i - 1, j - 1) = T(0);
    }
    if (kk < m)
        lq_q_unblocked(m - kk, n - kk, k - kk, at(a, lda, kk, kk), lda, &tau[kk], work, &iinfo, nm.unblocked);
    if (kk > 0) {
        for (int i = ki + 1; i >= 1; i -= nb) {
            const int ib = std::min(nb, k - i + 1);
            T* aii = at(a, lda, i - 1, i - 1);
            if (i + ib <= m) {
                form_t("Forward", "Rowwise", n - i + 1, ib, aii, lda, &tau[i - 1], work, ldwork);
                apply_block("Right", Blas<T>::ct, "Forward", "Rowwise", m - i - ib + 1, n - i + 1, ib, aii, lda,
                            work, ldwork, at(a, lda, i + ib - 1, i - 1), lda, work + ib, ldwork);
            }
            lq_q_unblocked(ib, n - i + 1, ib, aii, lda, &tau[i - 1], work, &iinfo, nm.unblocked);
            for (int j = 1; j < i; ++j)
                for (int l = i; l <= i + ib - 1; ++l) *at(a, lda, l - 1, j - 1) = T(0);
        }
    }
    put_size(work, b.iws);
}

template <class T>
void lq_multiply(const char* side, const char* trans, int m, int n, int k, T* a, int lda, const T* tau, T* c,
                 int ldc, T* work, int lwork, int* info, const LqNames& nm) {
    constexpr int ldt = 65, nbmax = 64;
    *info = 0;
    const char sd = letter(side), tr = letter(trans);
    const bool left = sd == 'L', notran = tr == 'N';
    const int nq = left ? m : n;
    const int nw = (m == 0 || n == 0 || k == 0) ? 0 : (left ? n : m);
    int bad = multiply_checks<T>(sd, tr, m, n, k, lda, ldc, true);
    if (bad == 0 && lwork < std::max(1, nw) && lwork != -1) bad = 12;
    if (report(bad, nm.blocked, info)) return;
    int nb = std::min(nbmax, tuning(1, nm.code));
    const long long lwkopt = std::max(1LL, static_cast<long long>(nw) * nb);
    put_size(work, lwkopt);
    if (lwork == -1 || nw == 0) return;
    int nbmin = 2;
    const int ldwork = nw;
    if (nb > 1 && nb < k && lwork < static_cast<long long>(nw) * nb) {
        nb = lwork / ldwork;
        nbmin = std::max(2, tuning(2, nm.code));
    }
    int iinfo = 0;
    if (nb < nbmin || nb >= k) {
        lq_multiply_unblocked(side, trans, m, n, k, a, lda, tau, c, ldc, work, &iinfo, nm.unblocked);
    } else {
        T t[ldt * nbmax];
        const bool forward = (left && notran) || (!left && !notran);
        const char* opposite = notran ? Blas<T>::ct : "No transpose";
        const int last = ((k - 1) / nb) * nb + 1;
        for (int s = 0; s <= last - 1; s += nb) {
            const int i = forward ? s + 1 : last - s;
            const int ib = std::min(nb, k - i + 1);
            T* aii = at(a, lda, i - 1, i - 1);
            form_t("Forward", "Rowwise", nq - i + 1, ib, aii, lda, &tau[i - 1], t, ldt);
            if (left)
                apply_block(side, opposite, "Forward", "Rowwise", m - i + 1, n, ib, aii, lda, t, ldt,
                            at(c, ldc, i - 1, 0), ldc, work, ldwork);
            else
                apply_block(side, opposite, "Forward", "Rowwise", m, n - i + 1, ib, aii, lda, t, ldt,
                            at(c, ldc, 0, i - 1), ldc, work, ldwork);
        }
    }
    put_size(work, lwkopt);
}

}  // namespace qv::qr
