// QL and RQ factorisations, forming their Q and multiplying by it (the
// published GEQLF/GEQL2, ORGQL/ORG2L, ORMQL/ORM2L, GERQF/GERQ2, ORGRQ/ORGR2
// and ORMRQ/ORMR2 algorithms and their complex twins), one template for the
// real and the complex routines. The reflectors sit at the far end of each
// column (QL) or row (RQ), so the blocks are backward block reflectors and
// run from the last reflector towards the first. Block sizes come from the
// tuning table; the multiplications keep T in a local 65 by 64 array.
#pragma once
#include <algorithm>

#include "f/f08_qr_lq.hpp"

namespace qv::qr {

// ---- one reflector at a time ---------------------------------------------

// A = Q L, Q = H(k) ... H(1); v(i) above the L part of column n-k+i. The
// complex rest of the matrix is multiplied by H(i)ᴴ.
template <class T>
void ql_unblocked(int m, int n, T* a, int lda, T* tau, T* work, int* info, const char* name) {
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0) bad = 2;
    else if (lda < std::max(1, m)) bad = 4;
    if (report(bad, name, info)) return;
    const int k = std::min(m, n);
    for (int i = k; i >= 1; --i) {
        const int r = m - k + i, c = n - k + i;  // the diagonal element, from 1
        T* d = at(a, lda, r - 1, c - 1);
        T alpha = *d;
        generate(r, &alpha, at(a, lda, 0, c - 1), 1, &tau[i - 1]);
        *d = T(1.0);
        apply("Left", r, c - 1, d - (r - 1), 1, conj(tau[i - 1]), a, lda, work);
        *d = alpha;
    }
}

// A = R Q, Q = H(1) ... H(k) (complex H(1)ᴴ ... H(k)ᴴ); row m-k+i left of
// the R part keeps v(i) (complex: its conjugate).
template <class T>
void rq_unblocked(int m, int n, T* a, int lda, T* tau, T* work, int* info, const char* name) {
    using B = Blas<T>;
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0) bad = 2;
    else if (lda < std::max(1, m)) bad = 4;
    if (report(bad, name, info)) return;
    const int k = std::min(m, n);
    for (int i = k; i >= 1; --i) {
        const int r = m - k + i, c = n - k + i;
        T* row = at(a, lda, r - 1, 0);
        T* d = at(a, lda, r - 1, c - 1);
        B::conjugate(c, row, lda);
        T alpha = *d;
        generate(c, &alpha, row, lda, &tau[i - 1]);
        *d = T(1.0);
        apply("Right", r - 1, c, row, lda, tau[i - 1], a, lda, work);
        *d = alpha;
        B::conjugate(c - 1, row, lda);
    }
}

// The last n columns of H(k) ... H(1) of order m, in place of a QL's
// reflectors.
template <class T>
void ql_q_unblocked(int m, int n, int k, T* a, int lda, const T* tau, T* work, int* info, const char* name) {
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0 || n > m) bad = 2;
    else if (k < 0 || k > n) bad = 3;
    else if (lda < std::max(1, m)) bad = 5;
    if (report(bad, name, info)) return;
    if (n <= 0) return;
    for (int j = 1; j <= n - k; ++j) {
        for (int l = 1; l <= m; ++l) *at(a, lda, l - 1, j - 1) = T(0);
        *at(a, lda, m - n + j - 1, j - 1) = T(1.0);
    }
    for (int i = 1; i <= k; ++i) {
        const int ii = n - k + i, r = m - n + ii;
        T* col = at(a, lda, 0, ii - 1);
        col[r - 1] = T(1.0);
        apply("Left", r, ii - 1, col, 1, tau[i - 1], a, lda, work);
        Blas<T>::scal(r - 1, neg(tau[i - 1]), col, 1);
        col[r - 1] = T(1.0) - tau[i - 1];
        for (int l = r + 1; l <= m; ++l) col[l - 1] = T(0);
    }
}

// The last m rows of H(1) ... H(k) of order n (complex H(1)ᴴ ... H(k)ᴴ), in
// place of an RQ's reflectors.
template <class T>
void rq_q_unblocked(int m, int n, int k, T* a, int lda, const T* tau, T* work, int* info, const char* name) {
    using B = Blas<T>;
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < m) bad = 2;
    else if (k < 0 || k > m) bad = 3;
    else if (lda < std::max(1, m)) bad = 5;
    if (report(bad, name, info)) return;
    if (m <= 0) return;
    if (k < m) {
        for (int j = 1; j <= n; ++j) {
            for (int l = 1; l <= m - k; ++l) *at(a, lda, l - 1, j - 1) = T(0);
            if (j > n - m && j <= n - k) *at(a, lda, m - n + j - 1, j - 1) = T(1.0);
        }
    }
    for (int i = 1; i <= k; ++i) {
        const int ii = m - k + i, c = n - m + ii;
        T* row = at(a, lda, ii - 1, 0);
        B::conjugate(c - 1, row, lda);
        *at(a, lda, ii - 1, c - 1) = T(1.0);
        apply("Right", ii - 1, c, row, lda, conj(tau[i - 1]), a, lda, work);
        B::scal(c - 1, neg(tau[i - 1]), row, lda);
        B::conjugate(c - 1, row, lda);
        *at(a, lda, ii - 1, c - 1) = T(1.0) - conj(tau[i - 1]);
        for (int l = c + 1; l <= n; ++l) *at(a, lda, ii - 1, l - 1) = T(0);
    }
}

// C := op(Q) C or C op(Q), Q = H(k) ... H(1) from the columns of a QL.
template <class T>
void ql_multiply_unblocked(const char* side, const char* trans, int m, int n, int k, T* a, int lda, const T* tau,
                           T* c, int ldc, T* work, int* info, const char* name) {
    *info = 0;
    const char sd = letter(side), tr = letter(trans);
    if (report(multiply_checks<T>(sd, tr, m, n, k, lda, ldc, false), name, info)) return;
    if (m == 0 || n == 0 || k == 0) return;
    const bool left = sd == 'L', notran = tr == 'N';
    const int nq = left ? m : n;
    const bool forward = (left && notran) || (!left && !notran);
    for (int s = 0; s < k; ++s) {
        const int i = forward ? s + 1 : k - s;
        T* col = at(a, lda, 0, i - 1);
        T* u = col + (nq - k + i - 1);
        const T kept = *u;
        *u = T(1.0);
        const T taui = notran ? tau[i - 1] : conj(tau[i - 1]);
        if (left) apply(side, m - k + i, n, col, 1, taui, c, ldc, work);
        else apply(side, m, n - k + i, col, 1, taui, c, ldc, work);
        *u = kept;
    }
}

// C := op(Q) C or C op(Q), Q = H(1) ... H(k) (complex H(1)ᴴ ... H(k)ᴴ) from
// the rows of an RQ.
template <class T>
void rq_multiply_unblocked(const char* side, const char* trans, int m, int n, int k, T* a, int lda, const T* tau,
                           T* c, int ldc, T* work, int* info, const char* name) {
    using B = Blas<T>;
    *info = 0;
    const char sd = letter(side), tr = letter(trans);
    if (report(multiply_checks<T>(sd, tr, m, n, k, lda, ldc, true), name, info)) return;
    if (m == 0 || n == 0 || k == 0) return;
    const bool left = sd == 'L', notran = tr == 'N';
    const int nq = left ? m : n;
    const bool forward = (left && !notran) || (!left && notran);
    for (int s = 0; s < k; ++s) {
        const int i = forward ? s + 1 : k - s;
        const int c1 = nq - k + i;
        T* row = at(a, lda, i - 1, 0);
        T* u = at(a, lda, i - 1, c1 - 1);
        B::conjugate(c1 - 1, row, lda);
        const T kept = *u;
        *u = T(1.0);
        const T taui = notran ? conj(tau[i - 1]) : tau[i - 1];
        if (left) apply(side, m - k + i, n, row, lda, taui, c, ldc, work);
        else apply(side, m, n - k + i, row, lda, taui, c, ldc, work);
        *u = kept;
        B::conjugate(c1 - 1, row, lda);
    }
}

// ---- blocked engines -----------------------------------------------------

// The names of one family: tuning code, engine message, auxiliary message.
using QlNames = LqNames;

template <class T>
void ql_rq_factor(bool ql, int m, int n, T* a, int lda, T* tau, T* work, int lwork, int* info, const QlNames& nm) {
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0) bad = 2;
    else if (lda < std::max(1, m)) bad = 4;
    if (report(bad, nm.blocked, info)) return;
    const int k = std::min(m, n);
    const int ld = ql ? n : m;  // LDWORK, and the unblocked workspace
    const int nb0 = k == 0 ? 0 : tuning(1, nm.code);
    put_size(work, k == 0 ? 1 : static_cast<long long>(ld) * nb0);
    if (lwork < std::max(1, ld) && lwork != -1) {
        report(7, nm.blocked, info);
        return;
    }
    if (lwork == -1 || k == 0) return;
    const Blocking b = blocking(nb0, ld, k, lwork, nm.code);
    const int nb = b.nb;
    int iinfo = 0, mu = m, nu = n;
    if (nb >= b.nbmin && nb < k && b.nx < k) {
        const int ki = ((k - b.nx - 1) / nb) * nb, kk = std::min(k, ki + nb);
        for (int i = k - kk + ki + 1; i >= k - kk + 1; i -= nb) {
            const int ib = std::min(k - i + 1, nb);
            if (ql) {
                const int rows = m - k + i + ib - 1, c = n - k + i;
                T* v = at(a, lda, 0, c - 1);
                ql_unblocked(rows, ib, v, lda, &tau[i - 1], work, &iinfo, nm.unblocked);
                if (c > 1) {
                    form_t("Backward", "Columnwise", rows, ib, v, lda, &tau[i - 1], work, ld);
                    apply_block("Left", Blas<T>::ct, "Backward", "Columnwise", rows, c - 1, ib, v, lda, work, ld, a,
                                lda, work + ib, ld);
                }
            } else {
                const int r = m - k + i, cols = n - k + i + ib - 1;
                T* v = at(a, lda, r - 1, 0);
                rq_unblocked(ib, cols, v, lda, &tau[i - 1], work, &iinfo, nm.unblocked);
                if (r > 1) {
                    form_t("Backward", "Rowwise", cols, ib, v, lda, &tau[i - 1], work, ld);
                    apply_block("Right", "No transpose", "Backward", "Rowwise", r - 1, cols, ib, v, lda, work, ld, a,
                                lda, work + ib, ld);
                }
            }
        }
        mu = m - kk;
        nu = n - kk;
    }
    if (mu > 0 && nu > 0) {
        if (ql) ql_unblocked(mu, nu, a, lda, tau, work, &iinfo, nm.unblocked);
        else rq_unblocked(mu, nu, a, lda, tau, work, &iinfo, nm.unblocked);
    }
    put_size(work, b.iws);
}

template <class T>
void ql_rq_generate(bool ql, int m, int n, int k, T* a, int lda, const T* tau, T* work, int lwork, int* info,
                    const QlNames& nm) {
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (ql ? (n < 0 || n > m) : n < m) bad = 2;
    else if (k < 0 || k > (ql ? n : m)) bad = 3;
    else if (lda < std::max(1, m)) bad = 5;
    if (report(bad, nm.blocked, info)) return;
    const int ld = ql ? n : m;
    const int nb0 = ld == 0 ? 0 : tuning(1, nm.code);
    put_size(work, ld == 0 ? 1 : static_cast<long long>(ld) * nb0);
    if (lwork < std::max(1, ld) && lwork != -1) {
        report(8, nm.blocked, info);
        return;
    }
    if (lwork == -1 || ld <= 0) return;
    const Blocking b = blocking(nb0, ld, k, lwork, nm.code);
    const int nb = b.nb;
    int kk = 0, iinfo = 0;
    if (nb >= b.nbmin && nb < k && b.nx < k) {
        kk = std::min(k, ((k - b.nx + nb - 1) / nb) * nb);
        if (ql) {
            for (int j = 1; j <= n - kk; ++j)
                for (int i = m - kk + 1; i <= m; ++i) *at(a, lda, i - 1, j - 1) = T(0);
        } else {
            for (int j = n - kk + 1; j <= n; ++j)
                for (int i = 1; i <= m - kk; ++i) *at(a, lda, i - 1, j - 1) = T(0);
        }
    }
    if (ql) ql_q_unblocked(m - kk, n - kk, k - kk, a, lda, tau, work, &iinfo, nm.unblocked);
    else rq_q_unblocked(m - kk, n - kk, k - kk, a, lda, tau, work, &iinfo, nm.unblocked);
    if (kk > 0) {
        for (int i = k - kk + 1; i <= k; i += nb) {
            const int ib = std::min(nb, k - i + 1);
            if (ql) {
                const int rows = m - k + i + ib - 1, c = n - k + i;
                T* v = at(a, lda, 0, c - 1);
                if (c > 1) {
                    form_t("Backward", "Columnwise", rows, ib, v, lda, &tau[i - 1], work, ld);
                    apply_block("Left", "No transpose", "Backward", "Columnwise", rows, c - 1, ib, v, lda, work, ld,
                                a, lda, work + ib, ld);
                }
                ql_q_unblocked(rows, ib, ib, v, lda, &tau[i - 1], work, &iinfo, nm.unblocked);
                for (int j = c; j <= c + ib - 1; ++j)
                    for (int l = rows + 1; l <= m; ++l) *at(a, lda, l - 1, j - 1) = T(0);
            } else {
                const int ii = m - k + i, cols = n - k + i + ib - 1;
                T* v = at(a, lda, ii - 1, 0);
                if (ii > 1) {
                    form_t("Backward", "Rowwise", cols, ib, v, lda, &tau[i - 1], work, ld);
                    apply_block("Right", Blas<T>::ct, "Backward", "Rowwise", ii - 1, cols, ib, v, lda, work, ld, a,
                                lda, work + ib, ld);
                }
                rq_q_unblocked(ib, cols, ib, v, lda, &tau[i - 1], work, &iinfo, nm.unblocked);
                for (int j = cols + 1; j <= n; ++j)
                    for (int l = ii; l <= ii + ib - 1; ++l) *at(a, lda, l - 1, j - 1) = T(0);
            }
        }
    }
    put_size(work, b.iws);
}

template <class T>
void ql_rq_multiply(bool ql, const char* side, const char* trans, int m, int n, int k, T* a, int lda, const T* tau,
                    T* c, int ldc, T* work, int lwork, int* info, const QlNames& nm) {
    constexpr int ldt = 65, nbmax = 64;
    *info = 0;
    const char sd = letter(side), tr = letter(trans);
    const bool left = sd == 'L', notran = tr == 'N';
    const int nq = left ? m : n;
    const int nw = std::max(1, left ? n : m);
    if (report(multiply_checks<T>(sd, tr, m, n, k, lda, ldc, !ql), nm.blocked, info)) return;
    int nb = 0;
    long long lwkopt = 1;
    if (m > 0 && n > 0) {
        nb = std::min(nbmax, tuning(1, nm.code));
        lwkopt = static_cast<long long>(nw) * nb;
    }
    put_size(work, lwkopt);
    if (lwork < nw && lwork != -1) {
        report(12, nm.blocked, info);
        return;
    }
    if (lwork == -1 || m == 0 || n == 0) return;
    int nbmin = 2;
    const int ldwork = nw;
    if (nb > 1 && nb < k && lwork < static_cast<long long>(nw) * nb) {
        nb = lwork / ldwork;
        nbmin = std::max(2, tuning(2, nm.code));
    }
    int iinfo = 0;
    if (nb < nbmin || nb >= k) {
        if (ql) ql_multiply_unblocked(side, trans, m, n, k, a, lda, tau, c, ldc, work, &iinfo, nm.unblocked);
        else rq_multiply_unblocked(side, trans, m, n, k, a, lda, tau, c, ldc, work, &iinfo, nm.unblocked);
    } else {
        T t[ldt * nbmax];
        const bool forward = ql ? (left == notran) : (left != notran);
        const char* transt = notran ? Blas<T>::ct : "No transpose";
        const int last = ((k - 1) / nb) * nb + 1;
        for (int s = 0; s <= last - 1; s += nb) {
            const int i = forward ? s + 1 : last - s;
            const int ib = std::min(nb, k - i + 1);
            const int mi = left ? m - k + i + ib - 1 : m, ni = left ? n : n - k + i + ib - 1;
            if (ql) {
                T* v = at(a, lda, 0, i - 1);
                form_t("Backward", "Columnwise", nq - k + i + ib - 1, ib, v, lda, &tau[i - 1], t, ldt);
                apply_block(side, trans, "Backward", "Columnwise", mi, ni, ib, v, lda, t, ldt, c, ldc, work, ldwork);
            } else {
                T* v = at(a, lda, i - 1, 0);
                form_t("Backward", "Rowwise", nq - k + i + ib - 1, ib, v, lda, &tau[i - 1], t, ldt);
                apply_block(side, transt, "Backward", "Rowwise", mi, ni, ib, v, lda, t, ldt, c, ldc, work, ldwork);
            }
        }
    }
    put_size(work, lwkopt);
}

}  // namespace qv::qr
