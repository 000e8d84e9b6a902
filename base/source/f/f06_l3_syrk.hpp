// Symmetric rank-k and rank-2k updates of one triangle of C, in the
// published reference order:
//   syrk:  C := alpha·A·Aᵀ + beta·C ('N') or alpha·Aᵀ·A + beta·C ('T', 'C');
//   syr2k: C := alpha·A·Bᵀ + alpha·B·Aᵀ + beta·C ('N') or the transposed form.
// 'N' adds column updates in increasing l after one beta pass per column (a
// zero multiplier skips its update); 'T' forms each element as sequential
// dot products and adds beta·C last (first, for syr2k).
//
// Herm = true gives the Hermitian updates (A·Aᴴ, A·Bᴴ + B·Aᴴ): beta (and,
// for rank k, alpha) is real, the transposed letter is 'C', the off-diagonal
// products take conjugates, and every diagonal element the loops reach is
// stored as a real part with a zero imaginary part. A real scalar that
// multiplies a complex element enters as a complex number with a zero
// imaginary part (the full product rule); one that multiplies a real part is
// a plain real product.
#pragma once
#include "f06_l3_common.hpp"

namespace qv::l3 {

// The letters a rank update accepts besides 'N': real data takes 'T' and 'C'
// alike, complex symmetric data 'T' only, Hermitian data 'C' only.
enum class TransLetters { Both, OnlyT, OnlyC };

template <class T, bool Herm> constexpr TransLetters rank_letters() {
    if constexpr (!is_complex_v<T>) return TransLetters::Both;
    else return Herm ? TransLetters::OnlyC : TransLetters::OnlyT;
}

// The checks shared by both updates; `two` adds LDB (number 9) and moves
// LDC from 10 to 12. Returns the bad argument's number or 0.
inline int rank_update_check(char lu, char lt, int n, int k, int lda, int ldb, int ldc, bool two,
                             TransLetters letters = TransLetters::Both) {
    const int na = lt == 'N' ? n : k;
    const bool trans_ok = lt == 'N' || (lt == 'T' && letters != TransLetters::OnlyC) ||
                          (lt == 'C' && letters != TransLetters::OnlyT);
    if (lu != 'U' && lu != 'L') return 1;
    if (!trans_ok) return 2;
    if (n < 0) return 3;
    if (k < 0) return 4;
    if (lda < imax1(na)) return 7;
    if (two && ldb < imax1(na)) return 9;
    if (ldc < imax1(n)) return two ? 12 : 10;
    return 0;
}

// beta·C(i,j) for an element of the triangle: a complex product, or for the
// diagonal of a Hermitian C the real product with its real part.
template <bool Herm, class T, class SB>
inline T scaled(SB beta, const T& cij, bool diagonal) {
    if constexpr (Herm) {
        if (diagonal) return T(beta * std::real(cij));
        return mul(T(beta), cij);
    } else {
        return mul(beta, cij);
    }
}

// The alpha = 0 (or k = 0 with beta = 1) quick returns and the alpha = 0
// branch; true when the caller has nothing left to do.
template <bool Herm = false, class T, class SA, class SB>
bool rank_update_trivial(bool upper, int n, int k, SA alpha, SB beta, T* c, int ldc) {
    if ((is_zero(alpha) || k == 0) && is_one(beta)) return true;
    if (!is_zero(alpha)) return false;
    const bool beta0 = is_zero(beta);
    for (int j = 0; j < n; ++j) {
        const int i0 = upper ? 0 : j, i1 = upper ? j + 1 : n;
        for (int i = i0; i < i1; ++i)
            at(c, ldc, i, j) = beta0 ? T(0) : scaled<Herm>(beta, at(c, ldc, i, j), i == j);
    }
    return true;
}

// The beta pass of one column of the triangle, rows [i0, i1), before the
// column updates of 'N'. A Hermitian diagonal loses its imaginary part here
// even when beta is one.
template <bool Herm, class T, class SB>
void rank_beta_column(SB beta, T* c, int ldc, int j, int i0, int i1) {
    if (is_zero(beta)) {
        for (int i = i0; i < i1; ++i) at(c, ldc, i, j) = T(0);
    } else if (!is_one(beta)) {
        for (int i = i0; i < i1; ++i) at(c, ldc, i, j) = scaled<Herm>(beta, at(c, ldc, i, j), i == j);
    } else if constexpr (Herm) {
        at(c, ldc, j, j) = T(std::real(at(c, ldc, j, j)));
    }
}

template <class T, bool Herm = false, class S>
void syrk(const char* uplo, const char* trans, int n, int k, const S* alpha_p, const T* a, int lda, const S* beta_p,
          T* c, int ldc, const char* name, int name_len) {
    const char lu = sel::letter(uplo), lt = sel::letter(trans);
    const int info = rank_update_check(lu, lt, n, k, lda, 0, ldc, false, rank_letters<T, Herm>());
    if (info != 0) return report(name, name_len, info);
    if (n == 0) return;   // ALPHA and BETA not read
    const S alpha = *alpha_p, beta = *beta_p;
    const bool upper = lu == 'U';
    if (rank_update_trivial<Herm>(upper, n, k, alpha, beta, c, ldc)) return;

    auto A = [&](int i, int j) -> const T& { return at(a, lda, i, j); };
    auto C = [&](int i, int j) -> T& { return at(c, ldc, i, j); };
    const bool beta0 = is_zero(beta);
    const T ca = T(alpha), cb = T(beta);   // the scalars as elements of T
    for (int j = 0; j < n; ++j) {
        const int i0 = upper ? 0 : j, i1 = upper ? j + 1 : n;
        if (lt == 'N') {
            rank_beta_column<Herm>(beta, c, ldc, j, i0, i1);
            for (int l = 0; l < k; ++l) {
                if (is_zero(A(j, l))) continue;
                const T t = mul(ca, conj_if(Herm, A(j, l)));
                if constexpr (Herm) {
                    // The diagonal takes the real part of its product, first
                    // for 'L' and last for 'U'.
                    auto diag = [&]() { C(j, j) = T(std::real(C(j, j)) + std::real(mul(t, A(j, l)))); };
                    if (!upper) diag();
                    for (int i = i0; i < i1; ++i)
                        if (i != j) C(i, j) = C(i, j) + mul(t, A(i, l));
                    if (upper) diag();
                } else {
                    for (int i = i0; i < i1; ++i) C(i, j) = C(i, j) + mul(t, A(i, l));
                }
            }
        } else {
            for (int i = i0; i < i1; ++i) {
                if (Herm && i == j) {
                    if constexpr (Herm) {
                        typename T::value_type r = 0;
                        for (int l = 0; l < k; ++l) {
                            const T& x = A(l, j);
                            r = r + (x.imag() * x.imag() + x.real() * x.real());
                        }
                        C(j, j) = T(beta0 ? alpha * r : alpha * r + beta * std::real(C(j, j)));
                    }
                    continue;
                }
                T s = T(0);
                for (int l = 0; l < k; ++l) s = s + mul(conj_if(Herm, A(l, i)), A(l, j));
                C(i, j) = beta0 ? mul(ca, s) : mul(ca, s) + mul(cb, C(i, j));
            }
        }
    }
}

template <class T, bool Herm = false, class SA, class SB>
void syr2k(const char* uplo, const char* trans, int n, int k, const SA* alpha_p, const T* a, int lda, const T* b,
           int ldb, const SB* beta_p, T* c, int ldc, const char* name, int name_len) {
    const char lu = sel::letter(uplo), lt = sel::letter(trans);
    const int info = rank_update_check(lu, lt, n, k, lda, ldb, ldc, true, rank_letters<T, Herm>());
    if (info != 0) return report(name, name_len, info);
    if (n == 0) return;   // ALPHA and BETA not read
    const SA alpha = *alpha_p;
    const SB beta = *beta_p;
    const bool upper = lu == 'U';
    if (rank_update_trivial<Herm>(upper, n, k, alpha, beta, c, ldc)) return;

    auto A = [&](int i, int j) -> const T& { return at(a, lda, i, j); };
    auto B = [&](int i, int j) -> const T& { return at(b, ldb, i, j); };
    auto C = [&](int i, int j) -> T& { return at(c, ldc, i, j); };
    const bool beta0 = is_zero(beta);
    const T cb = T(beta);
    const T alpha2 = conj_if(Herm, T(alpha));   // the multiplier of the mirrored product
    for (int j = 0; j < n; ++j) {
        const int i0 = upper ? 0 : j, i1 = upper ? j + 1 : n;
        if (lt == 'N') {
            rank_beta_column<Herm>(beta, c, ldc, j, i0, i1);
            for (int l = 0; l < k; ++l) {
                if (is_zero(A(j, l)) && is_zero(B(j, l))) continue;
                const T t1 = mul(T(alpha), conj_if(Herm, B(j, l))), t2 = conj_if(Herm, mul(T(alpha), A(j, l)));
                for (int i = i0; i < i1; ++i) {
                    if (Herm && i == j) continue;
                    C(i, j) = (C(i, j) + mul(A(i, l), t1)) + mul(B(i, l), t2);
                }
                if constexpr (Herm)
                    C(j, j) = T(std::real(C(j, j)) +
                                (std::real(mul(A(j, l), t1)) + std::real(mul(B(j, l), t2))));
            }
        } else {
            for (int i = i0; i < i1; ++i) {
                T s1 = T(0), s2 = T(0);
                for (int l = 0; l < k; ++l) {
                    s1 = s1 + mul(conj_if(Herm, A(l, i)), B(l, j));
                    s2 = s2 + mul(conj_if(Herm, B(l, i)), A(l, j));
                }
                const T p1 = mul(T(alpha), s1), p2 = mul(alpha2, s2);
                if (Herm && i == j) {
                    const auto r = std::real(p1) + std::real(p2);
                    C(j, j) = T(beta0 ? r : beta * std::real(C(j, j)) + r);
                } else {
                    C(i, j) = beta0 ? p1 + p2 : (mul(cb, C(i, j)) + p1) + p2;
                }
            }
        }
    }
}

}  // namespace qv::l3
