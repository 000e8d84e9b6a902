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

// BB(:, j) = B(:, j) - A X(:, j) in doubled precision, all N rows of one
// column at once with A read by columns in blocks of rows. Each element is
// the same ordered sum x03aafn forms for row i of A (switch on, C1 = -B(i),
// C2 = 0, the terms k = 1..N in order, the same final rounding; the residual
// is -D1), so the result is bit for bit that of the one-element calls.
// The sizes have been checked by the caller.
// Two doubles side by side (plain SSE2 on every x86-64 target; no fused
// operations are formed, the library is built with -ffp-contract=off).
typedef double V2 __attribute__((vector_size(16)));
inline V2 abs2(V2 v) { return V2{std::fabs(v[0]), std::fabs(v[1])}; }
inline constexpr double kSplit = 134217729.0;   // 2^27 + 1

inline void lu_residual_column(int n, const double* a, int lda, const double* b, const double* xj, double* out) {
    // The pairs (hi, lo) of a block of rows, kept apart so that two rows run
    // side by side; both branches of the doubled addition are formed and one
    // is selected, which gives the values of the branching form.
    constexpr int kRows = 128;
    double hi[kRows], lo[kRows];
    const bool plain_round = x02djfn_() != 0;
    for (int i0 = 0; i0 < n; i0 += kRows) {
        const int rows = n - i0 < kRows ? n - i0 : kRows;
        for (int r = 0; r < rows; ++r) {
            const double c1 = -b[i0 + r], c2 = 0.0;
            const double s0 = c1 + c2;
            hi[r] = s0;
            lo[r] = (c1 - s0) + c2;
        }
        const int vrows = rows & ~1;
        for (int k = 0; k < n; ++k) {
            const double* ak = col(a, lda, k) + i0;
            const double xk = xj[k];
            const double tx = xk * kSplit;   // Dekker's split of X(k), once per column of A
            const double xh = (xk - tx) + tx, xl = xk - xh;
            for (int r = 0; r < vrows; r += 2) {
                V2 av, sh, e;
                std::memcpy(&av, ak + r, sizeof av);
                std::memcpy(&sh, hi + r, sizeof sh);
                std::memcpy(&e, lo + r, sizeof e);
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
                std::memcpy(hi + r, &s2, sizeof s2);
                std::memcpy(lo + r, &l2, sizeof l2);
            }
            for (int r = vrows; r < rows; ++r) {
                const double av = ak[r];
                const double p = av * xk;
                const double ta = av * kSplit;
                const double ah = (av - ta) + ta, al = av - ah;
                const double q = (((ah * xh - p) + ah * xl) + al * xh) + al * xl;
                const double sh = hi[r], e = lo[r];
                const double h = p + sh;
                const double t = std::fabs(sh) >= std::fabs(p) ? (((sh - h) + p) + q) + e : (((p - h) + sh) + e) + q;
                const double s2 = h + t;
                hi[r] = s2;
                lo[r] = (h - s2) + t;
            }
        }
        for (int r = 0; r < rows; ++r) {
            const double d1 = plain_round ? hi[r] + lo[r] : (lo[r] + lo[r]) + hi[r];
            out[i0 + r] = -d1;
        }
    }
}

// The same with the symmetric matrix read from the upper triangle of A:
// column i down to row i-1, then row i from the diagonal rightwards, the
// two calls chained through (D1, D2). `xlen` is the length of X from
// X(1, j) for the check.
inline void chol_residual(int n, const double* a, int lda, int i, const double* b, const double* xj, long long xlen,
                          double* out, char* eb, int* ie) {
    const int sw = 1, one = 1;
    const long long rest = static_cast<long long>(n - i) * lda;   // (N - i + 1)·LDA for row i+1 (1-based)
    const int alen1 = capped(rest), alen2 = capped(rest - i);
    const int xlen1 = capped(xlen), xlen2 = capped(xlen - i);
    const int up = i, across = n - i;
    const double c1 = -b[i], c2 = 0.0;
    double h = 0.0, l = 0.0, d1 = 0.0, d2 = 0.0;
    const double* ai = col(a, lda, i);
    x03aafn_(ai, &alen1, xj, &xlen1, &up, &one, &one, &c1, &c2, &h, &l, &sw, eb, ie, 200);
    x03aafn_(ai + i, &alen2, xj + i, &xlen2, &across, &lda, &one, &h, &l, &d1, &d2, &sw, eb, ie, 200);
    out[i] = -d1;
}

}  // namespace qv::refine
