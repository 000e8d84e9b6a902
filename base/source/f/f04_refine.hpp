// Iterative refinement shared by the LU (f04ahf) and Cholesky (f04aff)
// refinements: the loop with its ratio, convergence and halving tests, the
// residuals in doubled precision by x03aafn, and the reading of a real pivot
// vector. The substitution and the residual of one element are the caller's.
#pragma once
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "qorvex/frame.h"
#include "qorvex/services.h"

namespace qv::refine {

inline double* col(double* a, int ld, int j) { return a + static_cast<std::ptrdiff_t>(ld) * j; }
inline const double* col(const double* a, int ld, int j) { return a + static_cast<std::ptrdiff_t>(ld) * j; }

// A length for x03aafn's checks, formed in 64 bits and capped at the
// integer range.
inline int capped(long long len) { return len > INT_MAX ? INT_MAX : static_cast<int>(len); }

// The row interchanged with row i (1-based) at step i: the integer part of
// P(i) + 0.5; 0 when it falls outside 1..N (or is not a number), and such
// an entry is skipped.
inline int pivot_row(double p, int n) {
    const double v = p + 0.5;
    if (!(v >= 1.0 && v < static_cast<double>(n) + 1.0)) return 0;
    return static_cast<int>(v);
}

// The refinement loop. `subst()` overwrites BB by the correction (LU)^-1 BB
// or (LL^T)^-1 BB; `residuals()` overwrites BB by B - A X. Returns 0 on
// convergence, 1 when the ratio of an iteration after the first did not
// halve. No iteration limit: the halving test ends every loop.
template <class Subst, class Residuals>
int refine(int n, int ir, const double* b, int ldb, double eps, double* x, int ldx, double* bb, int ldbb, int* k,
           Subst subst, Residuals residuals) {
    for (int j = 0; j < ir; ++j) {
        double* xj = col(x, ldx, j);
        double* bbj = col(bb, ldbb, j);
        const double* bj = col(b, ldb, j);
        for (int i = 0; i < n; ++i) {
            xj[i] = 0.0;
            bbj[i] = bj[i];
        }
    }
    *k = 0;
    double previous = 0.0;
    for (;;) {
        subst();
        *k += 1;
        double ratio = 0.0;
        bool converged = true;
        for (int j = 0; j < ir; ++j) {
            double* xj = col(x, ldx, j);
            const double* dj = col(bb, ldbb, j);
            double xnorm = 0.0, dnorm = 0.0;
            for (int i = 0; i < n; ++i) {
                xj[i] = xj[i] + dj[i];
                const double ax = std::fabs(xj[i]), ad = std::fabs(dj[i]);
                if (ax > xnorm) xnorm = ax;
                if (ad > dnorm) dnorm = ad;
            }
            if (dnorm > ratio * xnorm) ratio = dnorm / xnorm;
            if (dnorm > 2.0 * eps * xnorm) converged = false;
        }
        residuals();
        if (*k != 1 && ratio > 0.5 * previous) return 1;
        if (converged) return 0;
        previous = ratio;
    }
}

// The doubled-precision arithmetic of x03aafn (switch on): Dekker's exact
// product with the split factor 2^27 + 1, and the addition of a product to
// a running (high, low) pair, the larger of the two leading in the error
// term. Two doubles side by side (plain SSE2 on every x86-64 target; no
// fused operations are formed, the library is built with -ffp-contract=off)
// form both branches of the addition and select one, which gives the values
// of the branching form.
typedef double V2 __attribute__((vector_size(16)));
inline V2 abs2(V2 v) { return V2{std::fabs(v[0]), std::fabs(v[1])}; }
inline constexpr double kSplit = 134217729.0;   // 2^27 + 1

// (sh, e) + av·xk, X(k) split beforehand into xh + xl.
inline void doubled_step(double av, double xk, double xh, double xl, double& sh, double& e) {
    const double p = av * xk;
    const double ta = av * kSplit;
    const double ah = (av - ta) + ta, al = av - ah;
    const double q = (((ah * xh - p) + ah * xl) + al * xh) + al * xl;
    const double h = p + sh;
    const double t = std::fabs(sh) >= std::fabs(p) ? (((sh - h) + p) + q) + e : (((p - h) + sh) + e) + q;
    const double s2 = h + t;
    e = (h - s2) + t;
    sh = s2;
}

// The same step for two rows side by side.
inline void doubled_step2(const double* a2, double xk, double xh, double xl, double* hi2, double* lo2) {
    V2 av, sh, e;
    std::memcpy(&av, a2, sizeof av);
    std::memcpy(&sh, hi2, sizeof sh);
    std::memcpy(&e, lo2, sizeof e);
    const V2 p = av * xk;
    const V2 ta = av * kSplit;
    const V2 ah = (av - ta) + ta, al = av - ah;
    const V2 q = (((ah * xh - p) + ah * xl) + al * xh) + al * xl;
    const V2 h = p + sh;
    const V2 t1 = (((sh - h) + p) + q) + e;
    const V2 t2 = (((p - h) + sh) + e) + q;
    const V2 t = abs2(sh) >= abs2(p) ? t1 : t2;
    const V2 s2 = h + t;
    const V2 l2 = (h - s2) + t;
    std::memcpy(hi2, &s2, sizeof s2);
    std::memcpy(lo2, &l2, sizeof l2);
}

// The start of a sum from (C1, C2) and its final rounding to (D1, D2).
inline void doubled_start(double c1, double c2, double& sh, double& e) {
    const double s0 = c1 + c2;
    sh = s0;
    e = (c1 - s0) + c2;
}
inline void doubled_finish(bool plain_round, double sh, double e, double& d1, double& d2) {
    d1 = plain_round ? sh + e : (e + e) + sh;
    d2 = (sh - d1) + e;
}

// The terms k = k0..N-1 of a block of rows, A read by columns; `rows_of(k)`
// is the number of leading rows of the block that take term k.
template <class RowsOf>
void doubled_columns(int n, int k0, const double* a, int lda, int i0, const double* xj, double* hi, double* lo,
                     RowsOf rows_of) {
    for (int k = k0; k < n; ++k) {
        const double* ak = col(a, lda, k) + i0;
        const double xk = xj[k];
        const double tx = xk * kSplit;   // Dekker's split of X(k), once per column of A
        const double xh = (xk - tx) + tx, xl = xk - xh;
        const int rows = rows_of(k);
        const int vrows = rows & ~1;
        for (int r = 0; r < vrows; r += 2) doubled_step2(ak + r, xk, xh, xl, hi + r, lo + r);
        for (int r = vrows; r < rows; ++r) doubled_step(ak[r], xk, xh, xl, hi[r], lo[r]);
    }
}

constexpr int kRows = 128;   // rows of a block: their pairs stay in cache

// BB(:, j) = B(:, j) - A X(:, j) in doubled precision, all N rows of one
// column at once with A read by columns in blocks of rows. Each element is
// the same ordered sum x03aafn forms for row i of A (switch on, C1 = -B(i),
// C2 = 0, the terms k = 1..N in order, the same final rounding; the residual
// is -D1), so the result is bit for bit that of the one-element calls.
// The sizes have been checked by the caller.
inline void lu_residual_column(int n, const double* a, int lda, const double* b, const double* xj, double* out) {
    double hi[kRows], lo[kRows];
    const bool plain_round = x02djfn_() != 0;
    for (int i0 = 0; i0 < n; i0 += kRows) {
        const int rows = n - i0 < kRows ? n - i0 : kRows;
        for (int r = 0; r < rows; ++r) doubled_start(-b[i0 + r], 0.0, hi[r], lo[r]);
        doubled_columns(n, 0, a, lda, i0, xj, hi, lo, [rows](int) { return rows; });
        for (int r = 0; r < rows; ++r) {
            double d1, d2;
            doubled_finish(plain_round, hi[r], lo[r], d1, d2);
            out[i0 + r] = -d1;
        }
    }
}

// BB(:, j) = B(:, j) - A X(:, j) with the symmetric matrix taken from the
// upper triangle of A: for row i the two chained x03aafn sums (switch on),
// the column part A(1:i-1, i)·X(1:i-1) from C1 = -B(i), C2 = 0, then the row
// part A(i, i:N)·X(i:N) from the first call's (D1, D2), the residual -D1 of
// the second. The column parts run row by row down contiguous columns, the
// row parts for a block of rows at once with A read by columns; each
// element keeps its ordered sums, so the values are those of the calls.
inline void chol_residual_column(int n, const double* a, int lda, const double* b, const double* xj, double* out) {
    double hi[kRows], lo[kRows];
    const bool plain_round = x02djfn_() != 0;
    for (int i0 = 0; i0 < n; i0 += kRows) {
        const int rows = n - i0 < kRows ? n - i0 : kRows;
        for (int r = 0; r < rows; ++r) {
            const int i = i0 + r;
            double sh, e, d1, d2;
            doubled_start(-b[i], 0.0, sh, e);
            const double* ai = col(a, lda, i);
            for (int k = 0; k < i; ++k) {
                const double xk = xj[k];
                const double tx = xk * kSplit;
                const double xh = (xk - tx) + tx;
                doubled_step(ai[k], xk, xh, xk - xh, sh, e);
            }
            doubled_finish(plain_round, sh, e, d1, d2);
            doubled_start(d1, d2, hi[r], lo[r]);
        }
        // Row i takes the terms k >= i: the leading min(k - i0 + 1, rows) rows.
        doubled_columns(n, i0, a, lda, i0, xj, hi, lo,
                        [i0, rows](int k) { return k - i0 + 1 < rows ? k - i0 + 1 : rows; });
        for (int r = 0; r < rows; ++r) {
            double d1, d2;
            doubled_finish(plain_round, hi[r], lo[r], d1, d2);
            out[i0 + r] = -d1;
        }
    }
}

}  // namespace qv::refine
