// Symmetric rank-k and rank-2k updates of one triangle of C, in the
// published reference order:
//   syrk:  C := alpha·A·Aᵀ + beta·C ('N') or alpha·Aᵀ·A + beta·C ('T', 'C');
//   syr2k: C := alpha·A·Bᵀ + alpha·B·Aᵀ + beta·C ('N') or the transposed form.
// 'N' adds column updates in increasing l after one beta pass per column (a
// zero multiplier skips its update); 'T' forms each element as sequential
// dot products and adds beta·C last (first, for syr2k).
#pragma once
#include "f06_l3_common.hpp"

namespace qv::l3 {

// The checks shared by both updates; `two` adds LDB (number 9) and moves
// LDC from 10 to 12. Returns the bad argument's number or 0.
inline int rank_update_check(char lu, char lt, int n, int k, int lda, int ldb, int ldc, bool two) {
    const int na = lt == 'N' ? n : k;
    if (lu != 'U' && lu != 'L') return 1;
    if (!is_trans_letter(lt)) return 2;
    if (n < 0) return 3;
    if (k < 0) return 4;
    if (lda < imax1(na)) return 7;
    if (two && ldb < imax1(na)) return 9;
    if (ldc < imax1(n)) return two ? 12 : 10;
    return 0;
}

// The alpha = 0 (or k = 0 with beta = 1) quick returns and the alpha = 0
// branch; true when the caller has nothing left to do.
template <class T>
bool rank_update_trivial(bool upper, int n, int k, T alpha, T beta, T* c, int ldc) {
    if ((is_zero(alpha) || k == 0) && is_one(beta)) return true;
    if (!is_zero(alpha)) return false;
    const bool beta0 = is_zero(beta);
    for (int j = 0; j < n; ++j) {
        const int i0 = upper ? 0 : j, i1 = upper ? j + 1 : n;
        for (int i = i0; i < i1; ++i) at(c, ldc, i, j) = beta0 ? T(0) : beta * at(c, ldc, i, j);
    }
    return true;
}

template <class T>
void syrk(const char* uplo, const char* trans, int n, int k, T alpha, const T* a, int lda, T beta, T* c, int ldc,
          const char* name, int name_len) {
    const char lu = letter(uplo), lt = letter(trans);
    const int info = rank_update_check(lu, lt, n, k, lda, 0, ldc, false);
    if (info != 0) return report(name, name_len, info);
    if (n == 0) return;
    const bool upper = lu == 'U';
    if (rank_update_trivial(upper, n, k, alpha, beta, c, ldc)) return;

    auto A = [&](int i, int j) -> const T& { return at(a, lda, i, j); };
    auto C = [&](int i, int j) -> T& { return at(c, ldc, i, j); };
    const bool beta0 = is_zero(beta), beta1 = is_one(beta);
    for (int j = 0; j < n; ++j) {
        const int i0 = upper ? 0 : j, i1 = upper ? j + 1 : n;
        if (lt == 'N') {
            if (beta0)
                for (int i = i0; i < i1; ++i) C(i, j) = T(0);
            else if (!beta1)
                for (int i = i0; i < i1; ++i) C(i, j) = beta * C(i, j);
            for (int l = 0; l < k; ++l) {
                if (is_zero(A(j, l))) continue;
                const T t = alpha * A(j, l);
                for (int i = i0; i < i1; ++i) C(i, j) = C(i, j) + t * A(i, l);
            }
        } else {
            for (int i = i0; i < i1; ++i) {
                T s = T(0);
                for (int l = 0; l < k; ++l) s = s + A(l, i) * A(l, j);
                C(i, j) = beta0 ? alpha * s : alpha * s + beta * C(i, j);
            }
        }
    }
}

template <class T>
void syr2k(const char* uplo, const char* trans, int n, int k, T alpha, const T* a, int lda, const T* b, int ldb,
           T beta, T* c, int ldc, const char* name, int name_len) {
    const char lu = letter(uplo), lt = letter(trans);
    const int info = rank_update_check(lu, lt, n, k, lda, ldb, ldc, true);
    if (info != 0) return report(name, name_len, info);
    if (n == 0) return;
    const bool upper = lu == 'U';
    if (rank_update_trivial(upper, n, k, alpha, beta, c, ldc)) return;

    auto A = [&](int i, int j) -> const T& { return at(a, lda, i, j); };
    auto B = [&](int i, int j) -> const T& { return at(b, ldb, i, j); };
    auto C = [&](int i, int j) -> T& { return at(c, ldc, i, j); };
    const bool beta0 = is_zero(beta), beta1 = is_one(beta);
    for (int j = 0; j < n; ++j) {
        const int i0 = upper ? 0 : j, i1 = upper ? j + 1 : n;
        if (lt == 'N') {
            if (beta0)
                for (int i = i0; i < i1; ++i) C(i, j) = T(0);
            else if (!beta1)
                for (int i = i0; i < i1; ++i) C(i, j) = beta * C(i, j);
            for (int l = 0; l < k; ++l) {
                if (is_zero(A(j, l)) && is_zero(B(j, l))) continue;
                const T t1 = alpha * B(j, l), t2 = alpha * A(j, l);
                for (int i = i0; i < i1; ++i) C(i, j) = (C(i, j) + A(i, l) * t1) + B(i, l) * t2;
            }
        } else {
            for (int i = i0; i < i1; ++i) {
                T s1 = T(0), s2 = T(0);
                for (int l = 0; l < k; ++l) {
                    s1 = s1 + A(l, i) * B(l, j);
                    s2 = s2 + B(l, i) * A(l, j);
                }
                C(i, j) = beta0 ? alpha * s1 + alpha * s2 : (beta * C(i, j) + alpha * s1) + alpha * s2;
            }
        }
    }
}

}  // namespace qv::l3
