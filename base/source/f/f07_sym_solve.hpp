// Solution of A·X = B with the diagonal pivoting factorisation, in full or
// packed storage (the layout names where element (i, j) of the factor is):
// the first stage solves U·D·Y = B (L·D·Y = B) with rank-1 updates, the
// second Uᵀ·X = Y (Lᵀ·X = Y, conjugated for a Hermitian matrix) with
// transposed matrix-vector products, one block of D at a time, undoing the
// interchanges of IPIV on the rows of B.
#pragma once
#include "f/f07_sym_factor.hpp"

namespace qv::sym {

template <class T, bool H, class L>
void solve(bool upper, int n, int nrhs, const L& A, const int* ipiv, T* b, int ldb) {
    using O = Ops<T, H>;
    const View<T> B{b, ldb};
    auto cj = [](const T& x) { return conj_if<H>(x); };
    // The 2 by 2 block in rows r and r+1 with off-diagonal element e (at
    // A(r, r+1) for 'U', A(r+1, r) for 'L'), diagonal d1, d2. Hermitian: the
    // row-r terms are divided by e ('U') or conj(e) ('L') and the row-r+1
    // terms by the other.
    auto block = [&](int r, const T& e, const T& d1, const T& d2) {
        const T e1 = upper ? e : cj(e), e2 = upper ? cj(e) : e;
        const T akm1 = divide(d1, e1), ak = divide(d2, e2);
        const T denom = T(mul(akm1, ak) - T(1));
        for (int j = 1; j <= nrhs; ++j) {
            const T bkm1 = divide(B(r, j), e1), bk = divide(B(r + 1, j), e2);
            B(r, j) = divide(T(mul(ak, bkm1) - bk), denom);
            B(r + 1, j) = divide(T(mul(akm1, bk) - bkm1), denom);
        }
    };
    auto swap_rows = [&](int r, int s) {
        if (r != s) swap(nrhs, B.at(r, 1), ldb, B.at(s, 1), ldb);
    };
    if (upper) {
        int k = n;
        while (k >= 1) {
            if (ipiv[k - 1] > 0) {
                swap_rows(k, ipiv[k - 1]);
                ger_sub(k - 1, nrhs, A.at(1, k), 1, B.at(k, 1), ldb, b, ldb);
                O::scale_by_pivot(nrhs, A(k, k), B.at(k, 1), ldb);
                k -= 1;
            } else {
                swap_rows(k - 1, -ipiv[k - 1]);
                ger_sub(k - 2, nrhs, A.at(1, k), 1, B.at(k, 1), ldb, b, ldb);
                ger_sub(k - 2, nrhs, A.at(1, k - 1), 1, B.at(k - 1, 1), ldb, b, ldb);
                block(k - 1, A(k - 1, k), A(k - 1, k - 1), A(k, k));
                k -= 2;
            }
        }
        k = 1;
        while (k <= n) {
            if (ipiv[k - 1] > 0) {
                if (k > 1) O::row_update(k - 1, nrhs, b, ldb, A.at(1, k), B.at(k, 1));
                swap_rows(k, ipiv[k - 1]);
                k += 1;
            } else {
                if (k > 1) {
                    O::row_update(k - 1, nrhs, b, ldb, A.at(1, k), B.at(k, 1));
                    O::row_update(k - 1, nrhs, b, ldb, A.at(1, k + 1), B.at(k + 1, 1));
                }
                swap_rows(k, -ipiv[k - 1]);
                k += 2;
            }
        }
    } else {
        int k = 1;
        while (k <= n) {
            if (ipiv[k - 1] > 0) {
                swap_rows(k, ipiv[k - 1]);
                if (k < n) ger_sub(n - k, nrhs, A.at(k + 1, k), 1, B.at(k, 1), ldb, B.at(k + 1, 1), ldb);
                O::scale_by_pivot(nrhs, A(k, k), B.at(k, 1), ldb);
                k += 1;
            } else {
                swap_rows(k + 1, -ipiv[k - 1]);
                if (k < n - 1) {
                    ger_sub(n - k - 1, nrhs, A.at(k + 2, k), 1, B.at(k, 1), ldb, B.at(k + 2, 1), ldb);
                    ger_sub(n - k - 1, nrhs, A.at(k + 2, k + 1), 1, B.at(k + 1, 1), ldb, B.at(k + 2, 1), ldb);
                }
                block(k, A(k + 1, k), A(k, k), A(k + 1, k + 1));
                k += 2;
            }
        }
        k = n;
        while (k >= 1) {
            if (ipiv[k - 1] > 0) {
                if (k < n) O::row_update(n - k, nrhs, B.at(k + 1, 1), ldb, A.at(k + 1, k), B.at(k, 1));
                swap_rows(k, ipiv[k - 1]);
                k -= 1;
            } else {
                if (k < n) {
                    O::row_update(n - k, nrhs, B.at(k + 1, 1), ldb, A.at(k + 1, k), B.at(k, 1));
                    O::row_update(n - k, nrhs, B.at(k + 1, 1), ldb, A.at(k + 1, k - 1), B.at(k - 1, 1));
                }
                swap_rows(k, -ipiv[k - 1]);
                k -= 2;
            }
        }
    }
}

template <class T, bool H>
struct SolveNames;
template <> struct SolveNames<double, false> {
    static constexpr const char* full = "F07MEF/DSYTRS";
    static constexpr const char* packed = "F07PEF/DSPTRS";
};
template <> struct SolveNames<cplx, true> {
    static constexpr const char* full = "F07MSF/ZHETRS";
    static constexpr const char* packed = "F07PSF/ZHPTRS";
};
template <> struct SolveNames<cplx, false> {
    static constexpr const char* full = "F07NSF/ZSYTRS";
    static constexpr const char* packed = "F07QSF/ZSPTRS";
};

template <class T, bool H>
void sytrs(const char* uplo, const int* n, const int* nrhs, const T* a, const int* lda, const int* ipiv, T* b,
           const int* ldb, int* info) {
    const char* name = SolveNames<T, H>::full;
    *info = 0;
    if (!sel::valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*nrhs < 0) return report(info, name, 3);
    if (*lda < max1(*n)) return report(info, name, 5);
    if (*ldb < max1(*n)) return report(info, name, 8);
    if (*n == 0 || *nrhs == 0) return;
    const FullLayout<T> A{const_cast<T*>(a), *lda};
    solve<T, H>(sel::is_upper(uplo), *n, *nrhs, A, ipiv, b, *ldb);
}

template <class T, bool H>
void sptrs(const char* uplo, const int* n, const int* nrhs, const T* ap, const int* ipiv, T* b, const int* ldb,
           int* info) {
    const char* name = SolveNames<T, H>::packed;
    *info = 0;
    if (!sel::valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*nrhs < 0) return report(info, name, 3);
    if (*ldb < max1(*n)) return report(info, name, 7);
    if (*n == 0 || *nrhs == 0) return;
    const bool upper = sel::is_upper(uplo);
    const PackedLayout<T> A{const_cast<T*>(ap), *n, upper};
    solve<T, H>(upper, *n, *nrhs, A, ipiv, b, *ldb);
}

}  // namespace qv::sym
