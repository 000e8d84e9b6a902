// Solves with LU factors: the blocked triangular kernel and the engine that
// splits the right-hand sides among the threads of one parallel region. One
// template serves the real and complex solves with integer pivots and the
// real solve with the parallel factorisation's real pivot vector (whose unit
// diagonal is on U instead of L).
#pragma once
#include <algorithm>

#include "f/f07_lu_blas.hpp"
#include "f/f07_lu_swap.hpp"
#include "qorvex.h"

namespace qv::lu {

inline char upper_letter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// How an engine divides its work: the interchange method, the variant for
// 'N' and for 'T'/'C', and the blocked kernel's block sizes and update orders
// for an upper factor not transposed, upper transposed, lower not transposed
// and lower transposed.
struct SolvePlan {
    int imode = 1, varn = 2, vart = 2;
    int nb[4] = {112, 112, 112, 112};
    int rl[4] = {1, 1, 1, 1};
};

// B := op(T)^-1 B by diagonal-block solves and one general product per block.
template <class T>
void blocked_solve(const char* uplo, const char* trans, const char* diag, int n, int nrhs, const T* a, int lda, T* b,
                   int ldb, const int nbs[4], const int rls[4]) {
    const bool upper = upper_letter(uplo[0]) == 'U';
    const bool notrans = upper_letter(trans[0]) == 'N';
    // Forward when op(T) is lower triangular.
    const bool forward = upper != notrans;
    const int c = upper ? (notrans ? 0 : 1) : (notrans ? 2 : 3);
    const int nb = std::max(1, nbs[c]);  // callers pass at least 1; never divide by 0
    const bool right = rls[c] != 0;
    // op(T)(r0.., c0..) as stored: a block of T itself, or of its transpose.
    auto op_block = [&](int r0, int c0) { return notrans ? at(a, lda, r0, c0) : at(a, lda, c0, r0); };
    auto update = [&](int r0, int rows, int c0, int k) {  // B(r0.., :) -= op(T)(r0.., c0..c0+k-1) B(c0.., :)
        if (rows <= 0 || k <= 0 || nrhs <= 0) return;
        gemm(trans, "N", rows, nrhs, k, minus_one<T>(), op_block(r0, c0), lda, at(b, ldb, c0, 0), ldb, one<T>(),
             at(b, ldb, r0, 0), ldb);
    };
    auto solve = [&](int j, int rows) {
        if (rows <= 0 || nrhs <= 0) return;
        trsm("Left", uplo, trans, diag, rows, nrhs, one<T>(), at(a, lda, j, j), lda, at(b, ldb, j, 0), ldb);
    };
    if (forward) {
        for (int j = 0; j < n; j += nb) {
            const int jb = std::min(nb, n - j);
            if (j > 0) {
                if (!right) update(j, jb, 0, j);
                else update(j, n - j, j - nb, nb);
            }
            solve(j, jb);
        }
        return;
    }
    const int r = n % nb;
    solve(n - r, r);
    int k = r;  // rows solved by the block before
    for (int j = n - r - nb; j >= 0; j -= nb) {
        if (!right) update(j, nb, j + nb, n - j - nb);
        else update(0, j + nb, j + nb, k);
        solve(j, nb);
        k = nb;
    }
}

// The solve engine's shape. Pivots: f = forward interchanges, g = backward;
// the lower factor's diagonal is unit unless `crout` (then U's is).
template <class T, class Piv>
struct SolveOps {
    const char* name;  // the parameter-error reporter's routine name
    int name_len;
    bool crout;
    void (*forward)(int ncol, T* b, int ldb, int n, const Piv* piv, int imode);
    void (*backward)(int ncol, T* b, int ldb, int n, const Piv* piv, int imode);
    void (*kernel)(const char*, const char*, const char*, const int*, const int*, const T*, const int*, T*,
                   const int*, const int*, const int*, const int*, const int*, const int*, const int*, const int*,
                   const int*, int, int, int);
};

// The most groups of columns the solve cuts B into (Decision: the cut does not
// depend on the thread count).
inline constexpr int kColumnGroups = 64;

// Checks, then solves A X = B, A^T X = B or A^H X = B in place.
template <class T, class Piv>
void lu_solve(const SolveOps<T, Piv>& ops, const SolvePlan& (*plan_of)(int n, int nthr, SolvePlan&),
              const char* trans, int n, int nrhs, const T* a, int lda, const Piv* piv, T* b, int ldb, int* info) {
    *info = 0;
    const char t = upper_letter(trans[0]);
    int bad = 0;
    if (t != 'N' && t != 'T' && t != 'C') bad = 1;
    else if (n < 0) bad = 2;
    else if (nrhs < 0) bad = 3;
    else if (lda < std::max(1, n)) bad = 5;
    else if (ldb < std::max(1, n)) bad = 8;
    if (bad != 0) {
        *info = -bad;
        f06aazn_(ops.name, &bad, ops.name_len);
        return;
    }
    if (n == 0 || nrhs == 0) return;

    const int nthr = w01aazn_();
    SolvePlan store;
    const SolvePlan& plan = plan_of(n, nthr, store);
    const bool notrans = t == 'N';
    // The diagonals: 'U'nit or 'N'on-unit for the lower and the upper factor.
    const char* ldiag = ops.crout ? "N" : "U";
    const char* udiag = ops.crout ? "U" : "N";

    if (nrhs == 1) {
        if (notrans) {
            ops.forward(1, b, ldb, n, piv, plan.imode);
            trsv("Lower", ops.crout ? "No transpose" : trans, ldiag, n, a, lda, b);
            trsv("Upper", ops.crout ? "No transpose" : trans, udiag, n, a, lda, b);
        } else {
            trsv("Upper", ops.crout ? "Transpose" : trans, udiag, n, a, lda, b);
            trsv("Lower", ops.crout ? "Transpose" : trans, ldiag, n, a, lda, b);
            ops.backward(1, b, ldb, n, piv, plan.imode);
        }
        return;
    }

    const int variant = notrans ? plan.varn : plan.vart;
    if (variant < 1 || variant > 4) return;
    const bool kernel_form = variant >= 3;
    const bool solve_in_region = variant == 2 || variant == 4;
    const char tr[2] = {trans[0], '\0'};
    auto lower = [&](int cols, T* bb) {
        if (kernel_form) {
            const int one_len = 1;
            ops.kernel("L", tr, ldiag, &n, &cols, a, &lda, bb, &ldb, &plan.nb[0], &plan.nb[1], &plan.nb[2],
                       &plan.nb[3], &plan.rl[0], &plan.rl[1], &plan.rl[2], &plan.rl[3], one_len, one_len, 1);
        } else {
            trsm("L", "L", tr, ldiag, n, cols, one<T>(), a, lda, bb, ldb);
        }
    };
    auto upper = [&](int cols, T* bb) {
        if (kernel_form) {
            const int one_len = 1;
            ops.kernel("U", tr, udiag, &n, &cols, a, &lda, bb, &ldb, &plan.nb[0], &plan.nb[1], &plan.nb[2],
                       &plan.nb[3], &plan.rl[0], &plan.rl[1], &plan.rl[2], &plan.rl[3], one_len, one_len, 1);
        } else {
            trsm("L", "U", tr, udiag, n, cols, one<T>(), a, lda, bb, ldb);
        }
    };

    if (!notrans && !solve_in_region) {
        upper(nrhs, b);
        lower(nrhs, b);
    }
    // One region. The columns are cut into at most kColumnGroups near-equal
    // groups, a cut that depends on NRHS alone, and each group is solved by
    // its own calls; the threads share out whole groups by the size of the
    // team the region actually has. The triangular solves' results for a
    // column depend on which columns share the call, so this keeps every
    // solution the same whatever the number of threads.
    const int groups = std::min(nrhs, kColumnGroups);
#pragma omp parallel default(shared)
    {
        int nt = 1, tid = 0, g1 = 1, g2 = 0;
        w01aayn_(&nt);
        w01aaxn_(&nt, &tid);
        w01aawn_(&nt, &tid, &groups, &g1, &g2);
        for (int g = g1 - 1; g < g2; ++g) {
            int first = 1, last = 0;
            w01aawn_(&groups, &g, &nrhs, &first, &last);
            const int ncol = last - first + 1;
            T* bb = at(b, ldb, 0, first - 1);
            if (notrans) {
                ops.forward(ncol, bb, ldb, n, piv, plan.imode);
                if (solve_in_region) {
                    lower(ncol, bb);
                    upper(ncol, bb);
                }
            } else {
                if (solve_in_region) {
                    upper(ncol, bb);
                    lower(ncol, bb);
                }
                ops.backward(ncol, bb, ldb, n, piv, plan.imode);
            }
        }
    }
    if (notrans && !solve_in_region) {
        lower(nrhs, b);
        upper(nrhs, b);
    }
}

}  // namespace qv::lu
