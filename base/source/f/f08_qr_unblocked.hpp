// QR and LQ one reflector at a time (the published GEQR2, ORG2R/UNG2R,
// ORM2R/UNM2R, GELQ2, ORGL2/UNGL2 and ORML2/UNML2 algorithms), one template
// for the real and the complex routines. Each checks its arguments in the
// published order and reports the first bad one as INFO = -i through the
// kernels' reporter under its 13-character message name.
#pragma once
#include <algorithm>

#include "f/f08_qr_kernels.hpp"
#include "qorvex/frame.h"

namespace qv::qr {

// INFO := -bad and the reporter told; true when there was a bad argument.
inline bool report(int bad, const char* name, int* info) {
    if (bad == 0) return false;
    *info = -bad;
    f06aazn_(name, &bad, 13);
    return true;
}

// The QR factorisation A = Q R, Q = H(1) ... H(k); the complex trailing
// matrix is multiplied by H(i)ᴴ, so A = Q R holds there too.
template <class T>
void qr_unblocked(int m, int n, T* a, int lda, T* tau, T* work, int* info, const char* name) {
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0) bad = 2;
    else if (lda < std::max(1, m)) bad = 4;
    if (report(bad, name, info)) return;
    const int k = std::min(m, n);
    for (int i = 1; i <= k; ++i) {
        T* aii = at(a, lda, i - 1, i - 1);
        generate(m - i + 1, aii, at(a, lda, std::min(i + 1, m) - 1, i - 1), 1, &tau[i - 1]);
        if (i < n) {
            const T kept = *aii;
            *aii = T(1.0);
            apply("Left", m - i + 1, n - i, aii, 1, conj(tau[i - 1]), at(a, lda, i - 1, i), lda, work);
            *aii = kept;
        }
    }
}

// The first n columns of Q = H(1) ... H(k), in place of the reflectors.
template <class T>
void q_unblocked(int m, int n, int k, T* a, int lda, const T* tau, T* work, int* info, const char* name) {
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0 || n > m) bad = 2;
    else if (k < 0 || k > n) bad = 3;
    else if (lda < std::max(1, m)) bad = 5;
    if (report(bad, name, info)) return;
    if (n <= 0) return;
    for (int j = k + 1; j <= n; ++j) {
        for (int l = 1; l <= m; ++l) *at(a, lda, l - 1, j - 1) = T(0);
        *at(a, lda, j - 1, j - 1) = T(1.0);
    }
    for (int i = k; i >= 1; --i) {
        T* aii = at(a, lda, i - 1, i - 1);
        if (i < n) {
            *aii = T(1.0);
            apply("Left", m - i + 1, n - i, aii, 1, tau[i - 1], at(a, lda, i - 1, i), lda, work);
        }
        if (i < m) Blas<T>::scal(m - i, neg(tau[i - 1]), at(a, lda, i, i - 1), 1);
        *aii = T(1.0) - tau[i - 1];
        for (int l = 1; l < i; ++l) *at(a, lda, l - 1, i - 1) = T(0);
    }
}

// The checks shared by the QR and LQ multiplications (SIDE, TRANS, M, N, K,
// LDA, LDC); lda_rows is the least LDA (nh for QR, K for LQ).
template <class T>
int multiply_checks(char sd, char tr, int m, int n, int k, int lda, int ldc, bool lq) {
    const int nq = sd == 'L' ? m : n;
    if (sd != 'L' && sd != 'R') return 1;
    if (tr != 'N' && tr != Field<T>::ct) return 2;
    if (m < 0) return 3;
    if (n < 0) return 4;
    if (k < 0 || k > nq) return 5;
    if (lda < std::max(1, lq ? k : nq)) return 7;
    if (ldc < std::max(1, m)) return 10;
    return 0;
}

// C := op(Q) C or C op(Q), Q = H(1) ... H(k) from the columns of A.
template <class T>
void qr_multiply_unblocked(const char* side, const char* trans, int m, int n, int k, T* a, int lda, const T* tau,
                           T* c, int ldc, T* work, int* info, const char* name) {
    *info = 0;
    const char sd = letter(side), tr = letter(trans);
    if (report(multiply_checks<T>(sd, tr, m, n, k, lda, ldc, false), name, info)) return;
    if (m == 0 || n == 0 || k == 0) return;
    const bool left = sd == 'L', notran = tr == 'N';
    const bool forward = (left && !notran) || (!left && notran);
    for (int s = 0; s < k; ++s) {
        const int i = forward ? s + 1 : k - s;
        T* aii = at(a, lda, i - 1, i - 1);
        const T kept = *aii;
        *aii = T(1.0);
        const T taui = notran ? tau[i - 1] : conj(tau[i - 1]);
        if (left) apply(side, m - i + 1, n, aii, 1, taui, at(c, ldc, i - 1, 0), ldc, work);
        else apply(side, m, n - i + 1, aii, 1, taui, at(c, ldc, 0, i - 1), ldc, work);
        *aii = kept;
    }
}

// ---- LQ ------------------------------------------------------------------

// A = L Q, Q = H(k) ... H(1) (complex: H(k)ᴴ ... H(1)ᴴ); row i right of the
// diagonal keeps v(i) (complex: its conjugate).
template <class T>
void lq_unblocked(int m, int n, T* a, int lda, T* tau, T* work, int* info, const char* name) {
    using B = Blas<T>;
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0) bad = 2;
    else if (lda < std::max(1, m)) bad = 4;
    if (report(bad, name, info)) return;
    const int k = std::min(m, n);
    for (int i = 1; i <= k; ++i) {
        T* aii = at(a, lda, i - 1, i - 1);
        B::conjugate(n - i + 1, aii, lda);
        T alpha = *aii;
        generate(n - i + 1, &alpha, at(a, lda, i - 1, std::min(i + 1, n) - 1), lda, &tau[i - 1]);
        if (i < m) {
            *aii = T(1.0);
            apply("Right", m - i, n - i + 1, aii, lda, tau[i - 1], at(a, lda, i, i - 1), lda, work);
        }
        *aii = alpha;
        B::conjugate(n - i + 1, aii, lda);
    }
}

// The m by n Q with orthonormal rows, the first m rows of H(k) ... H(1).
template <class T>
void lq_q_unblocked(int m, int n, int k, T* a, int lda, const T* tau, T* work, int* info, const char* name) {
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
            for (int l = k + 1; l <= m; ++l) *at(a, lda, l - 1, j - 1) = T(0);
            if (j > k && j <= m) *at(a, lda, j - 1, j - 1) = T(1.0);
        }
    }
    for (int i = k; i >= 1; --i) {
        T* aii = at(a, lda, i - 1, i - 1);
        if (i < n) {
            B::conjugate(n - i, at(a, lda, i - 1, i), lda);
            if (i < m) {
                *aii = T(1.0);
                apply("Right", m - i, n - i + 1, aii, lda, conj(tau[i - 1]), at(a, lda, i, i - 1), lda, work);
            }
            B::scal(n - i, neg(tau[i - 1]), at(a, lda, i - 1, i), lda);
            B::conjugate(n - i, at(a, lda, i - 1, i), lda);
        }
        *aii = T(1.0) - conj(tau[i - 1]);
        for (int l = 1; l < i; ++l) *at(a, lda, i - 1, l - 1) = T(0);
    }
}

// C := op(Q) C or C op(Q), Q = H(k) ... H(1) from the rows of A.
template <class T>
void lq_multiply_unblocked(const char* side, const char* trans, int m, int n, int k, T* a, int lda, const T* tau,
                           T* c, int ldc, T* work, int* info, const char* name) {
    using B = Blas<T>;
    *info = 0;
    const char sd = letter(side), tr = letter(trans);
    if (report(multiply_checks<T>(sd, tr, m, n, k, lda, ldc, true), name, info)) return;
    if (m == 0 || n == 0 || k == 0) return;
    const bool left = sd == 'L', notran = tr == 'N';
    const int nq = left ? m : n;
    const bool forward = (left && notran) || (!left && !notran);
    for (int s = 0; s < k; ++s) {
        const int i = forward ? s + 1 : k - s;
        const T taui = notran ? conj(tau[i - 1]) : tau[i - 1];
        if (i < nq) B::conjugate(nq - i, at(a, lda, i - 1, i), lda);
        T* aii = at(a, lda, i - 1, i - 1);
        const T kept = *aii;
        *aii = T(1.0);
        if (left) apply(side, m - i + 1, n, aii, lda, taui, at(c, ldc, i - 1, 0), ldc, work);
        else apply(side, m, n - i + 1, aii, lda, taui, at(c, ldc, 0, i - 1), ldc, work);
        *aii = kept;
        if (i < nq) B::conjugate(nq - i, at(a, lda, i - 1, i), lda);
    }
}

}  // namespace qv::qr
