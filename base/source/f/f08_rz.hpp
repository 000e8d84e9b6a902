// The RZ factorisation A = (R 0) Z of an upper trapezoidal matrix and the
// application of Z (the published TZRZF, LATRZ, LARZ, LARZT, LARZB, ORMRZ /
// UNMRZ and ORMR3 / UNMR3 algorithms), one template for the real and the
// complex routines. Reflector k is I − tau u uᵀ (uᴴ) with u(k) = 1, zeros in
// the other first M positions and its z part in row k of A, columns M+1..N.
// Blocks of them go backward and rowwise: H = I − Vᵀ T V (Vᴴ T V), T lower.
#pragma once
#include <algorithm>

#include "f/f08_qr_lq.hpp"
#include "qorvex/f08_rz.h"

namespace qv::qr {

template <class T>
inline void axpy(int n, T a, const T* x, int incx, T* y, int incy) {
    if constexpr (is_complex_v<T>) vendor::zaxpy(&n, &a, x, &incx, y, &incy);
    else vendor::daxpy(&n, &a, x, &incx, y, &incy);
}

// a := a + alpha x yᵀ (no conjugation).
template <class T>
inline void geru(int m, int n, T alpha, const T* x, int incx, const T* y, int incy, T* a, int lda) {
    if constexpr (is_complex_v<T>) vendor::zgeru(&m, &n, &alpha, x, &incx, y, &incy, a, &lda);
    else vendor::dger(&m, &n, &alpha, x, &incx, y, &incy, a, &lda);
}

// One RZ reflector with z part v (l elements, stride incv) applied to the
// m by n matrix c from the left (side 'L') or the right; work: n or m.
template <class T>
void rz_apply(const char* side, int m, int n, int l, const T* v, int incv, T tau, T* c, int ldc, T* work) {
    using B = Blas<T>;
    if (tau == T(0)) return;
    if (letter(side) == 'L') {
        B::copy(n, c, ldc, work, 1);
        B::conjugate(n, work, 1);
        B::gemv(B::ct, l, n, T(1.0), at(c, ldc, m - l, 0), ldc, v, incv, T(1.0), work, 1);
        B::conjugate(n, work, 1);
        axpy(n, neg(tau), work, 1, c, ldc);
        geru(l, n, neg(tau), v, incv, work, 1, at(c, ldc, m - l, 0), ldc);
    } else {
        B::copy(m, c, 1, work, 1);
        B::gemv("No transpose", m, l, T(1.0), at(c, ldc, 0, n - l), ldc, v, incv, T(1.0), work, 1);
        axpy(m, neg(tau), work, 1, c, 1);
        B::gerc(m, l, neg(tau), work, 1, v, incv, at(c, ldc, 0, n - l), ldc);
    }
}

// LATRZ: reduces the m by n matrix a, whose last l columns are to be
// annihilated, by m reflectors from the bottom row up.
template <class T>
void rz_unblocked(int m, int n, int l, T* a, int lda, T* tau, T* work) {
    if (m == 0) return;
    if (m == n) {
        for (int i = 0; i < n; ++i) tau[i] = T(0);
        return;
    }
    for (int i = m; i >= 1; --i) {
        T* z = at(a, lda, i - 1, n - l);
        Blas<T>::conjugate(l, z, lda);
        T alpha = conj(*at(a, lda, i - 1, i - 1));
        generate(l + 1, &alpha, z, lda, &tau[i - 1]);
        tau[i - 1] = conj(tau[i - 1]);
        rz_apply("Right", i - 1, n - i + 1, l, z, lda, conj(tau[i - 1]), at(a, lda, 0, i - 1), lda, work);
        *at(a, lda, i - 1, i - 1) = conj(alpha);
    }
}

// LARZT: the k by k lower triangular T of k reflectors whose z parts (n
// elements) are the rows of v; only DIRECT 'B' and STOREV 'R' exist.
template <class T>
void rz_form_t(const char* direct, const char* storev, int n, int k, T* v, int ldv, const T* tau, T* t, int ldt,
               const char* name) {
    using B = Blas<T>;
    int bad = letter(direct) != 'B' ? 1 : letter(storev) != 'R' ? 2 : 0;
    if (bad != 0) {
        f06aazn_(name, &bad, 13);
        return;
    }
    for (int i = k; i >= 1; --i) {
        if (tau[i - 1] == T(0)) {
            for (int j = i; j <= k; ++j) *at(t, ldt, j - 1, i - 1) = T(0);
            continue;
        }
        if (i < k) {
            B::conjugate(n, at(v, ldv, i - 1, 0), ldv);
            B::gemv("No transpose", k - i, n, neg(tau[i - 1]), at(v, ldv, i, 0), ldv, at(v, ldv, i - 1, 0), ldv,
                    T(0.0), at(t, ldt, i, i - 1), 1);
            B::conjugate(n, at(v, ldv, i - 1, 0), ldv);
            B::trmv("Lower", k - i, at(t, ldt, i, i), ldt, at(t, ldt, i, i - 1));
        }
        *at(t, ldt, i - 1, i - 1) = tau[i - 1];
    }
}

// LARZB: C := H C, Hᵀ C (Hᴴ C), C H or C Hᵀ (C Hᴴ) for the block of k
// reflectors with z parts (l elements) in the rows of v; work is n by k
// (left) or m by k (right), leading dimension ldwork.
template <class T>
void rz_apply_block(const char* side, const char* trans, const char* direct, const char* storev, int m, int n, int k,
                    int l, T* v, int ldv, T* t, int ldt, T* c, int ldc, T* work, int ldwork, const char* name) {
    using B = Blas<T>;
    if (m < 1 || n < 1) return;
    int bad = letter(direct) != 'B' ? 3 : letter(storev) != 'R' ? 4 : 0;
    if (bad != 0) {
        f06aazn_(name, &bad, 13);
        return;
    }
    const char* transt = letter(trans) == 'N' ? B::ct : "No transpose";
    auto W = [&](int i, int j) { return at(work, ldwork, i, j); };  // from 0
    const char sd = letter(side);
    if (sd == 'L') {
        for (int j = 0; j < k; ++j) B::copy(n, at(c, ldc, j, 0), ldc, W(0, j), 1);
        if (l > 0) B::gemm("Transpose", B::ct, n, k, l, T(1.0), at(c, ldc, m - l, 0), ldc, v, ldv, work, ldwork);
        B::trmm_right("Lower", transt, "Non-unit", n, k, t, ldt, work, ldwork);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < k; ++i) *at(c, ldc, i, j) = *at(c, ldc, i, j) - *W(j, i);
        if (l > 0)
            B::gemm("Transpose", "Transpose", l, n, k, T(-1.0), v, ldv, work, ldwork, at(c, ldc, m - l, 0), ldc);
    } else if (sd == 'R') {
        const char tr[2] = {trans[0], '\0'};
        for (int j = 0; j < k; ++j) B::copy(m, at(c, ldc, 0, j), 1, W(0, j), 1);
        if (l > 0)
            B::gemm("No transpose", "Transpose", m, k, l, T(1.0), at(c, ldc, 0, n - l), ldc, v, ldv, work, ldwork);
        for (int j = 0; j < k; ++j) B::conjugate(k - j, at(t, ldt, j, j), 1);
        B::trmm_right("Lower", tr, "Non-unit", m, k, t, ldt, work, ldwork);
        for (int j = 0; j < k; ++j) B::conjugate(k - j, at(t, ldt, j, j), 1);
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < m; ++i) *at(c, ldc, i, j) = *at(c, ldc, i, j) - *W(i, j);
        for (int j = 0; j < l; ++j) B::conjugate(k, at(v, ldv, 0, j), 1);
        if (l > 0)
            B::gemm("No transpose", "No transpose", m, l, k, T(-1.0), work, ldwork, v, ldv, at(c, ldc, 0, n - l),
                    ldc);
        for (int j = 0; j < l; ++j) B::conjugate(k, at(v, ldv, 0, j), 1);
    }
}

// The names of one family: tuning code and the messages of the engine and
// of its kernels.
struct RzNames {
    const char* code;
    const char* name;
    const char* form_t;
    const char* apply_block;
};

// TZRZF: WORK is m by nb (T, then the block application's workspace).
template <class T>
void rz_factor(int m, int n, T* a, int lda, T* tau, T* work, int lwork, int* info, const RzNames& nm) {
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < m) bad = 2;
    else if (lda < std::max(1, m)) bad = 4;
    int nb = 0;
    long long lwkopt = 1;  // M NB as a 32-bit product: a wrapped value reads −1
    if (bad == 0) {
        if (m != 0 && m != n) {
            nb = tuning(1, nm.code);
            lwkopt = static_cast<int>(static_cast<unsigned>(m) * static_cast<unsigned>(nb));
        }
        put_size(work, lwkopt);
        if (lwork < std::max(1, m) && lwork != -1) bad = 7;
    }
    if (report(bad, nm.name, info)) return;
    if (lwork == -1 || m == 0) return;
    if (m == n) {
        for (int i = 0; i < n; ++i) tau[i] = T(0);
        return;
    }
    int nbmin = 2, nx = 1;
    if (nb > 1 && nb < m) {
        nx = std::max(0, tuning(3, nm.code));
        if (nx < m && lwork < static_cast<long long>(m) * nb) {
            nb = lwork / m;
            nbmin = std::max(2, tuning(2, nm.code));
        }
    }
    int mu = m;
    if (nb >= nbmin && nb < m && nx < m) {
        const int m1 = std::min(m + 1, n);
        const int ki = ((m - nx - 1) / nb) * nb;
        const int kk = std::min(m, ki + nb);
        for (int i = m - kk + ki + 1; i >= m - kk + 1; i -= nb) {
            const int ib = std::min(m - i + 1, nb);
            rz_unblocked(ib, n - i + 1, n - m, at(a, lda, i - 1, i - 1), lda, &tau[i - 1], work);
            if (i > 1) {
                rz_form_t("Backward", "Rowwise", n - m, ib, at(a, lda, i - 1, m1 - 1), lda, &tau[i - 1], work, m,
                          nm.form_t);
                rz_apply_block("Right", "No transpose", "Backward", "Rowwise", i - 1, n - i + 1, ib, n - m,
                               at(a, lda, i - 1, m1 - 1), lda, work, m, at(a, lda, 0, i - 1), lda, work + ib, m,
                               nm.apply_block);
            }
        }
        mu = m - kk;
    }
    if (mu > 0) rz_unblocked(mu, n, n - m, a, lda, tau, work);
    put_size(work, lwkopt);
}

// The checks of ORMRZ and ORMR3 (arguments 1 to 11).
template <class T>
int rz_multiply_checks(char sd, char tr, int m, int n, int k, int l, int lda, int ldc) {
    const bool left = sd == 'L';
    const int nq = left ? m : n;
    if (sd != 'L' && sd != 'R') return 1;
    if (tr != 'N' && tr != Field<T>::ct) return 2;
    if (m < 0) return 3;
    if (n < 0) return 4;
    if (k < 0 || k > nq) return 5;
    if (l < 0 || (left && l > m) || (!left && l > n)) return 6;
    if (lda < std::max(1, k)) return 8;
    if (ldc < std::max(1, m)) return 11;
    return 0;
}

// ORMR3: Z or Zᵀ (Zᴴ) applied one reflector at a time.
template <class T>
void rz_multiply_unblocked(const char* side, const char* trans, int m, int n, int k, int l, T* a, int lda,
                           const T* tau, T* c, int ldc, T* work, int* info, const char* name) {
    *info = 0;
    const char sd = letter(side), tr = letter(trans);
    if (report(rz_multiply_checks<T>(sd, tr, m, n, k, l, lda, ldc), name, info)) return;
    if (m == 0 || n == 0 || k == 0) return;
    const bool left = sd == 'L', notran = tr == 'N';
    const bool forward = (left && !notran) || (!left && notran);
    const int ja = left ? m - l + 1 : n - l + 1;
    for (int s = 0; s < k; ++s) {
        const int i = forward ? s + 1 : k - s;
        const T taui = notran ? tau[i - 1] : conj(tau[i - 1]);
        if (left)
            rz_apply(side, m - i + 1, n, l, at(a, lda, i - 1, ja - 1), lda, taui, at(c, ldc, i - 1, 0), ldc, work);
        else
            rz_apply(side, m, n - i + 1, l, at(a, lda, i - 1, ja - 1), lda, taui, at(c, ldc, 0, i - 1), ldc, work);
    }
}

// ORMRZ: blocked, T in a local 65 by 64 array.
template <class T>
void rz_multiply(const char* side, const char* trans, int m, int n, int k, int l, T* a, int lda, const T* tau, T* c,
                 int ldc, T* work, int lwork, int* info, const RzNames& nm, const char* unblocked_name) {
    constexpr int ldt = 65, nbmax = 64;
    *info = 0;
    const char sd = letter(side), tr = letter(trans);
    const bool left = sd == 'L', notran = tr == 'N';
    const int nw = left ? std::max(1, n) : std::max(1, m);
    int bad = rz_multiply_checks<T>(sd, tr, m, n, k, l, lda, ldc);
    int nb = 0;
    long long lwkopt = 1;
    if (bad == 0) {
        if (m != 0 && n != 0) {
            nb = std::min(nbmax, tuning(1, nm.code));
            lwkopt = static_cast<long long>(nw) * nb;
        }
        put_size(work, lwkopt);
        if (lwork < nw && lwork != -1) bad = 13;
    }
    if (report(bad, nm.name, info)) return;
    if (lwork == -1) return;
    if (m == 0 || n == 0) {
        put_size(work, 1);
        return;
    }
    int nbmin = 2;
    const int ldwork = nw;
    if (nb > 1 && nb < k && lwork < static_cast<long long>(nw) * nb) {
        nb = lwork / ldwork;
        nbmin = std::max(2, tuning(2, nm.code));
    }
    if (nb < nbmin || nb >= k) {
        int iinfo = 0;
        rz_multiply_unblocked(side, trans, m, n, k, l, a, lda, tau, c, ldc, work, &iinfo, unblocked_name);
    } else {
        T t[ldt * nbmax];
        const bool forward = (left && !notran) || (!left && notran);
        const int ja = left ? m - l + 1 : n - l + 1;
        const char* transt = notran ? Blas<T>::ct : "No transpose";
        const int last = ((k - 1) / nb) * nb + 1;
        for (int s = 0; s <= last - 1; s += nb) {
            const int i = forward ? s + 1 : last - s;
            const int ib = std::min(nb, k - i + 1);
            T* v = at(a, lda, i - 1, ja - 1);
            rz_form_t("Backward", "Rowwise", l, ib, v, lda, &tau[i - 1], t, ldt, nm.form_t);
            if (left)
                rz_apply_block(side, transt, "Backward", "Rowwise", m - i + 1, n, ib, l, v, lda, t, ldt,
                               at(c, ldc, i - 1, 0), ldc, work, ldwork, nm.apply_block);
            else
                rz_apply_block(side, transt, "Backward", "Rowwise", m, n - i + 1, ib, l, v, lda, t, ldt,
                               at(c, ldc, 0, i - 1), ldc, work, ldwork, nm.apply_block);
        }
    }
    put_size(work, lwkopt);
}

}  // namespace qv::qr
