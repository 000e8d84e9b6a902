// Symmetric matrix multiply C := alpha·A·B + beta·C (side 'L') or
// alpha·B·A + beta·C (side 'R'), A symmetric with one triangle stored. The
// loops keep the published reference order element for element; see each
// case for where the old C is read.
//
// Herm = true makes A Hermitian: a stored element stands for the conjugate in
// the mirrored place, and the diagonal counts as its real part alone (with a
// zero imaginary part, still multiplied by the full complex rule).
#pragma once
#include "f06_l3_common.hpp"

namespace qv::l3 {

template <class T, bool Herm = false>
void symm(const char* side, const char* uplo, int m, int n, const T* alpha_p, const T* a, int lda, const T* b,
          int ldb, const T* beta_p, T* c, int ldc, const char* name, int name_len) {
    const char ls = sel::letter(side), lu = sel::letter(uplo);
    const bool left = ls == 'L', upper = lu == 'U';
    int info = 0;
    if (ls != 'L' && ls != 'R') info = 1;
    else if (lu != 'U' && lu != 'L') info = 2;
    else if (m < 0) info = 3;
    else if (n < 0) info = 4;
    else if (lda < imax1(left ? m : n)) info = 7;
    else if (ldb < imax1(m)) info = 9;
    else if (ldc < imax1(m)) info = 12;
    if (info != 0) return report(name, name_len, info);
    if (m == 0 || n == 0) return;   // ALPHA and BETA not read
    const T alpha = *alpha_p, beta = *beta_p;

    auto A = [&](int i, int j) -> const T& { return at(a, lda, i, j); };
    auto B = [&](int i, int j) -> const T& { return at(b, ldb, i, j); };
    auto C = [&](int i, int j) -> T& { return at(c, ldc, i, j); };
    const bool beta0 = is_zero(beta);
    // The value a stored element contributes in the mirrored place, and the
    // diagonal element's value.
    auto mirror = [](const T& x) { return conj_if(Herm, x); };
    auto diag = [&](int p) -> T {
        if constexpr (Herm) return T(std::real(A(p, p)));
        else return A(p, p);
    };

    if (is_zero(alpha)) {
        if (is_one(beta)) return;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) C(i, j) = beta0 ? T(0) : mul(beta, C(i, j));
        return;
    }

    if (left) {
        // Element i of column j is formed (and the old C(i,j) read) in step
        // i; the updates C(k,j) += t1·A(k,i) only touch elements already formed.
        auto step = [&](int i, int j, int k0, int k1) {
            const T t1 = mul(alpha, B(i, j));
            T t2 = T(0);
            for (int k = k0; k < k1; ++k) {
                C(k, j) = C(k, j) + mul(t1, A(k, i));
                t2 = t2 + mul(B(k, j), mirror(A(k, i)));
            }
            C(i, j) = beta0 ? mul(t1, diag(i)) + mul(alpha, t2)
                            : (mul(beta, C(i, j)) + mul(t1, diag(i))) + mul(alpha, t2);
        };
        for (int j = 0; j < n; ++j) {
            if (upper)
                for (int i = 0; i < m; ++i) step(i, j, 0, i);
            else
                for (int i = m - 1; i >= 0; --i) step(i, j, i + 1, m);
        }
        return;
    }

    for (int j = 0; j < n; ++j) {
        T t1 = mul(alpha, diag(j));
        for (int i = 0; i < m; ++i)
            C(i, j) = beta0 ? mul(t1, B(i, j)) : mul(beta, C(i, j)) + mul(t1, B(i, j));
        // The stored one of A(k,j) and A(j,k), mirrored when it is A(j,k).
        auto stored = [&](int k) -> T { return (upper == (k < j)) ? A(k, j) : mirror(A(j, k)); };
        for (int k = 0; k < j; ++k) {
            t1 = mul(alpha, stored(k));
            for (int i = 0; i < m; ++i) C(i, j) = C(i, j) + mul(t1, B(i, k));
        }
        for (int k = j + 1; k < n; ++k) {
            t1 = mul(alpha, stored(k));
            for (int i = 0; i < m; ++i) C(i, j) = C(i, j) + mul(t1, B(i, k));
        }
    }
}

}  // namespace qv::l3
