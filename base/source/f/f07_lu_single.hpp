// The single-precision LU of the mixed-precision drivers: the unblocked
// factorisation kernel, the blocked right-looking factorisation over it and
// the solve with its factors, real and complex from one template each.
#pragma once
#include <algorithm>
#include <cmath>

#include "f/f06_l3_common.hpp"
#include "f/f07_lu_blas.hpp"
#include "f/f07_lu_swap.hpp"
#include "qorvex.h"

namespace qv::lu {

inline float magnitude(float x) { return std::fabs(x); }
inline float magnitude(const cplxf& x) { return std::abs(x); }

// A = P L U with partial pivoting, column by column (L unit lower, U upper).
// Returns INFO: 0, or the first j with an exactly zero U(j, j).
template <class T>
int unblocked_lu(int m, int n, T* a, int lda, int* ipiv, float sfmin) {
    int info = 0;
    const int mn = std::min(m, n);
    for (int j = 0; j < mn; ++j) {
        const int p = j - 1 + iamax(m - j, at(a, lda, j, j));
        ipiv[j] = p + 1;
        if (!qv::l3::is_zero(*at(a, lda, p, j))) {
            if (p != j) swap(n, at(a, lda, j, 0), lda, at(a, lda, p, 0), lda);
            if (j + 1 < m) {
                const T d = *at(a, lda, j, j);
                if (magnitude(d) >= sfmin) {
                    scal(m - j - 1, qv::l3::recip(d), at(a, lda, j + 1, j), 1);
                } else {
                    for (int i = j + 1; i < m; ++i) *at(a, lda, i, j) = qv::l3::divide(*at(a, lda, i, j), d);
                }
            }
        } else if (info == 0) {
            info = j + 1;
        }
        if (j + 1 < mn)
            geru(m - j - 1, n - j - 1, minus_one<T>(), at(a, lda, j + 1, j), at(a, lda, j, j + 1), lda,
                 at(a, lda, j + 1, j + 1), lda);
    }
    return info;
}

// Checks M, N and LDA in this order; the first bad one goes to the reporter.
inline int check_mn_lda(int m, int n, int lda) {
    if (m < 0) return 1;
    if (n < 0) return 2;
    if (lda < std::max(1, m)) return 4;
    return 0;
}

// The blocked factorisation: panels of NB columns by `panel` (the unblocked
// kernel's exported form), interchanges by `laswp`, then a triangular solve
// and a product for the trailing matrix.
template <class T>
void blocked_lu(int m, int n, T* a, int lda, int* ipiv, int* info, const char* name, const char* tune_name,
                void (*panel)(const int*, const int*, T*, const int*, int*, int*),
                void (*laswp)(const int*, T*, const int*, const int*, const int*, const int*, const int*)) {
    *info = 0;
    int bad = check_mn_lda(m, n, lda);
    if (bad != 0) {
        *info = -bad;
        f06aazn_(name, &bad, 13);
        return;
    }
    if (m == 0 || n == 0) return;
    int nb = 0;
    const int ispec = 1, get = 0;
    f07zazn_(&ispec, tune_name, &nb, &get, 7);
    if (nb <= 1) {
        panel(&m, &n, a, &lda, ipiv, info);
        return;
    }
    const int mn = std::min(m, n), inc = 1;
    for (int j = 1; j <= mn; j += nb) {
        const int jb = std::min(mn - j + 1, nb);
        const int rows = m - j + 1;
        int iinfo = 0;
        panel(&rows, &jb, at(a, lda, j - 1, j - 1), &lda, ipiv + (j - 1), &iinfo);
        if (*info == 0 && iinfo > 0) *info = iinfo + j - 1;
        for (int i = j; i <= std::min(m, j + jb - 1); ++i) ipiv[i - 1] += j - 1;
        const int left = j - 1, k2 = j + jb - 1;
        laswp(&left, a, &lda, &j, &k2, ipiv, &inc);
        if (j + jb <= n) {
            const int right = n - j - jb + 1;
            laswp(&right, at(a, lda, 0, j + jb - 1), &lda, &j, &k2, ipiv, &inc);
            trsm("Left", "Lower", "No transpose", "Unit", jb, right, one<T>(), at(a, lda, j - 1, j - 1), lda,
                 at(a, lda, j - 1, j + jb - 1), lda);
            if (j + jb <= m)
                gemm("No transpose", "No transpose", m - j - jb + 1, right, jb, minus_one<T>(),
                     at(a, lda, j + jb - 1, j - 1), lda, at(a, lda, j - 1, j + jb - 1), lda, one<T>(),
                     at(a, lda, j + jb - 1, j + jb - 1), lda);
        }
    }
}

// The single-precision solve, on the calling thread. The real solve passes
// 'Transpose' for both 'T' and 'C'; the complex one the caller's letter.
template <class T>
void single_solve(const char* trans, int n, int nrhs, const T* a, int lda, const int* ipiv, T* b, int ldb, int* info,
                  const char* name,
                  void (*laswp)(const int*, T*, const int*, const int*, const int*, const int*, const int*)) {
    *info = 0;
    const char t = qv::l3::letter(trans);
    int bad = 0;
    if (t != 'N' && t != 'T' && t != 'C') bad = 1;
    else if (n < 0) bad = 2;
    else if (nrhs < 0) bad = 3;
    else if (lda < std::max(1, n)) bad = 5;
    else if (ldb < std::max(1, n)) bad = 8;
    if (bad != 0) {
        *info = -bad;
        f06aazn_(name, &bad, 13);
        return;
    }
    if (n == 0 || nrhs == 0) return;
    const int one_i = 1, back = -1;
    const char tr[2] = {qv::l3::is_complex_v<T> ? trans[0] : 'T', '\0'};
    auto solve = [&](const char* uplo, const char* op, const char* diag) {
        if (nrhs == 1) trsv(uplo, op, diag, n, a, lda, b);
        else trsm("Left", uplo, op, diag, n, nrhs, one<T>(), a, lda, b, ldb);
    };
    if (t == 'N') {
        laswp(&nrhs, b, &ldb, &one_i, &n, ipiv, &one_i);
        solve("Lower", "No transpose", "Unit");
        solve("Upper", "No transpose", "Non-unit");
    } else {
        solve("Upper", tr, "Non-unit");
        solve("Lower", tr, "Unit");
        laswp(&nrhs, b, &ldb, &one_i, &n, ipiv, &back);
    }
}

}  // namespace qv::lu
