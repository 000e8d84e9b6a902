// Triangular matrix multiply B := alpha·op(A)·B (side 'L') or
// alpha·B·op(A) (side 'R'), in the published reference order, zero tests and
// all: a zero B(k,j) (left, no transpose) or a zero A element (right) skips
// its column update, and (right, transposed) a scale of exactly 1 is skipped.
#pragma once
#include "f06_l3_common.hpp"

namespace qv::l3 {

template <class T>
void trmm(const char* side, const char* uplo, const char* transa, const char* diag, int m, int n,
          const T* alpha_p, const T* a, int lda, T* b, int ldb, const char* name, int name_len) {
    const char ls = sel::letter(side), lu = sel::letter(uplo), lt = sel::letter(transa), ld = sel::letter(diag);
    const bool left = ls == 'L', upper = lu == 'U', trans = sel::is_transposed(lt), nounit = ld == 'N';
    int info = 0;
    if (ls != 'L' && ls != 'R') info = 1;
    else if (lu != 'U' && lu != 'L') info = 2;
    else if (!sel::valid_trans(lt)) info = 3;
    else if (ld != 'U' && ld != 'N') info = 4;
    else if (m < 0) info = 5;
    else if (n < 0) info = 6;
    else if (lda < imax1(left ? m : n)) info = 9;
    else if (ldb < imax1(m)) info = 11;
    if (info != 0) return report(name, name_len, info);
    if (n == 0) return;   // ALPHA not read
    const T alpha = *alpha_p;

    const bool cj = is_complex_v<T> && lt == 'C';   // conjugate transpose
    auto A = [&](int i, int j) { return conj_if(cj, at(a, lda, i, j)); };
    auto B = [&](int i, int j) -> T& { return at(b, ldb, i, j); };
    if (is_zero(alpha)) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) B(i, j) = T(0);
        return;
    }
    // B(·,j) := B(·,j) + t·B(·,k) and B(·,j) := t·B(·,j).
    auto axpy_col = [&](T t, int k, int j) {
        for (int i = 0; i < m; ++i) B(i, j) = B(i, j) + mul(t, B(i, k));
    };
    auto scale_col = [&](T t, int j) {
        for (int i = 0; i < m; ++i) B(i, j) = mul(t, B(i, j));
    };

    if (left && !trans) {
        for (int j = 0; j < n; ++j) {
            auto step = [&](int k, int i0, int i1, bool diag_first) {
                if (is_zero(B(k, j))) return;
                T t = mul(alpha, B(k, j));
                if (!diag_first)
                    for (int i = i0; i < i1; ++i) B(i, j) = B(i, j) + mul(t, A(i, k));
                B(k, j) = nounit ? mul(t, A(k, k)) : t;
                if (diag_first)
                    for (int i = i0; i < i1; ++i) B(i, j) = B(i, j) + mul(t, A(i, k));
            };
            if (upper)
                for (int k = 0; k < m; ++k) step(k, 0, k, false);
            else
                for (int k = m - 1; k >= 0; --k) step(k, k + 1, m, true);
        }
    } else if (left) {
        for (int j = 0; j < n; ++j) {
            auto step = [&](int i, int k0, int k1) {
                T s = B(i, j);
                if (nounit) s = mul(s, A(i, i));
                for (int k = k0; k < k1; ++k) s = s + mul(A(k, i), B(k, j));
                B(i, j) = mul(alpha, s);
            };
            if (upper)
                for (int i = m - 1; i >= 0; --i) step(i, 0, i);
            else
                for (int i = 0; i < m; ++i) step(i, i + 1, m);
        }
    } else if (!trans) {
        auto column = [&](int j, int k0, int k1) {
            T t = alpha;
            if (nounit) t = mul(t, A(j, j));
            scale_col(t, j);
            for (int k = k0; k < k1; ++k)
                if (!is_zero(A(k, j))) axpy_col(mul(alpha, A(k, j)), k, j);
        };
        if (upper)
            for (int j = n - 1; j >= 0; --j) column(j, 0, j);
        else
            for (int j = 0; j < n; ++j) column(j, j + 1, n);
    } else {
        auto column = [&](int k, int j0, int j1) {
            for (int j = j0; j < j1; ++j)
                if (!is_zero(A(j, k))) axpy_col(mul(alpha, A(j, k)), k, j);
            T t = alpha;
            if (nounit) t = mul(t, A(k, k));
            if (!is_one(t)) scale_col(t, k);
        };
        if (upper)
            for (int k = 0; k < n; ++k) column(k, 0, k);
        else
            for (int k = n - 1; k >= 0; --k) column(k, k + 1, n);
    }
}

}  // namespace qv::l3
