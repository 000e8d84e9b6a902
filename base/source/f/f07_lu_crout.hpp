// The parallel Crout LU with scaled partial pivoting: P A = L U with L lower
// triangular holding its diagonal and U unit upper triangular, the pivot of
// column i the row that maximises |a(r, i)| times the reciprocal 2-norm of
// the input row now at r; the row interchanges go into a vector of doubles.
//
// Three blocking levels (panel of W columns, sub-panel of X columns, the
// unblocked block) share one shape; a factorised block is applied to the
// columns on its right by interchanges, a triangular solve with the panel's
// lower triangle and one product.
#pragma once
#include <algorithm>
#include <cmath>

#include "f/f06_l3_common.hpp"
#include "f/f07_lu_blas.hpp"
#include "f/f07_lu_swap.hpp"
#include "qorvex.h"

namespace qv::lu {

// The factorisation stops at a column whose best scaled candidate is below
// eight times the machine precision.
inline constexpr double kCroutTol = 0x1p-50;

inline double modulus(double x) { return std::fabs(x); }
inline double modulus(const cplx& x) { return std::abs(x); }
inline double modulus2(double x) { return x * x; }
inline double modulus2(const cplx& x) { return x.real() * x.real() + x.imag() * x.imag(); }

// Unblocked Crout step on an M by N block; P holds the row scales on entry,
// pivots (in the block's frame) on exit for the columns done. Returns 0, or
// the first column whose best candidate is below the tolerance.
template <class T>
int crout_unblocked(int m, int n, T* a, int lda, double* p) {
    const int mn = std::min(m, n);
    for (int i = 0; i < mn; ++i) {
        double best = 0.0;
        int l = i;
        for (int r = i; r < m; ++r) {
            const double v = modulus(*at(a, lda, r, i)) * p[r];
            if (v > best) {
                best = v;
                l = r;
            }
        }
        p[l] = p[i];
        p[i] = static_cast<double>(l + 1);
        if (!(best >= kCroutTol)) return i + 1;
        if (l != i) swap(n, at(a, lda, i, 0), lda, at(a, lda, l, 0), lda);
        if (i + 1 < n) scal(n - i - 1, qv::l3::recip(*at(a, lda, i, i)), at(a, lda, i, i + 1), lda);
        if (i + 1 < mn)
            geru(m - i - 1, n - i - 1, minus_one<T>(), at(a, lda, i + 1, i), at(a, lda, i, i + 1), lda,
                 at(a, lda, i + 1, i + 1), lda);
    }
    return 0;
}

// Applies a factorised M by NB panel (top row K1 of the pivots' frame) to
// NCOL columns B at the same rows.
template <class T>
void crout_apply(int m, int ncol, int k1, int nb, const T* a, int lda, T* b, int ldb, const double* p, int imode) {
    if (ncol <= 0) return;
    swap_relative<false>(ncol, b, ldb, k1, k1 + nb - 1, p, imode);
    trsm("L", "L", "N", "N", nb, ncol, one<T>(), a, lda, b, ldb);
    if (m > nb)
        gemm("N", "N", m - nb, ncol, nb, minus_one<T>(), a + nb, lda, b, ldb, one<T>(), b + nb, ldb);
}

// One blocking level: blocks of b columns by `next`, then their pivots made
// relative to this level, the interchanges applied on the left and the block
// applied on the right. Returns 0 or the failing column.
template <class T, class Next>
int crout_level(int m, int n, T* a, int lda, double* p, int b, int imode, Next next) {
    for (int j = 1; j <= n; j += b) {
        const int jb = std::min(b, n - j + 1);
        const int iinfo = next(m - j + 1, jb, at(a, lda, j - 1, j - 1), p + (j - 1));
        if (iinfo > 0) return iinfo + j - 1;
        for (int i = j; i <= std::min(m, j + jb - 1); ++i) p[i - 1] += j - 1;
        if (j > 1) swap_relative<false>(j - 1, at(a, lda, j - 1, 0), lda, j, j + jb - 1, p + (j - 1), imode);
        if (j + jb <= n)
            crout_apply(m - j + 1, n - j - jb + 1, j, b, at(a, lda, j - 1, j - 1), lda,
                        at(a, lda, j - 1, j + jb - 1), lda, p + (j - 1), imode);
    }
    return 0;
}

// The plan of one factorisation step.
struct StepPlan {
    int nthr, nb, chunk0, chunk, w, x, snum, sden, imode;
};

}  // namespace qv::lu
