// Solve with a Cholesky factor in full storage: one right-hand side by two
// level-2 solves on the calling thread; several by the plan's variant, which
// is one region whose threads each solve their static share of the columns
// with two calls of the blocked triangular-solve kernel. The share comes
// from the size of the team the region actually has.
#pragma once
#include <omp.h>

#include "f/f07_chol_full.hpp"
#include "qorvex/f07_lu.h"
#include "qorvex/services.h"

namespace qv::chol {

template <class T>
inline void kernel_solve(char u, char t, int n, int nrhs, const T* a, int lda, T* b, int ldb, const SolvePlan& p) {
    const char d = 'N';
    if constexpr (is_complex_v<T>)
        f07aszn_(&u, &t, &d, &n, &nrhs, a, &lda, b, &ldb, &p.nb[0], &p.nb[1], &p.nb[2], &p.nb[3], &p.sw[0],
                 &p.sw[1], &p.sw[2], &p.sw[3], 1, 1, 1);
    else
        f07aezn_(&u, &t, &d, &n, &nrhs, a, &lda, b, &ldb, &p.nb[0], &p.nb[1], &p.nb[2], &p.nb[3], &p.sw[0],
                 &p.sw[1], &p.sw[2], &p.sw[3], 1, 1, 1);
}

// The two triangular solves of one variant on nrhs columns from b.
template <class T>
inline void two_solves(int variant, bool upper, int n, int nrhs, const T* a, int lda, T* b, int ldb,
                       const SolvePlan& p) {
    using O = Ops<T>;
    const char u = upper ? 'U' : 'L';
    const char first = upper ? O::ct : 'N', second = upper ? 'N' : O::ct;
    if (variant == 1 || variant == 2) {
        O::trsm('L', u, first, n, nrhs, a, lda, b, ldb);
        O::trsm('L', u, second, n, nrhs, a, lda, b, ldb);
    } else {
        kernel_solve(u, first, n, nrhs, a, lda, b, ldb, p);
        kernel_solve(u, second, n, nrhs, a, lda, b, ldb, p);
    }
}

template <class T>
void solve_full(const char* uplo, int n, int nrhs, const T* a, int lda, T* b, int ldb, int* info) {
    using O = Ops<T>;
    const char* name = Names<T>::potrs;
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (n < 0) return report(info, name, 2);
    if (nrhs < 0) return report(info, name, 3);
    if (lda < max1(n)) return report(info, name, 5);
    if (ldb < max1(n)) return report(info, name, 7);
    const int nt = w01aazn_();
    const SolvePlan p = solve_plan<T>(n, nt);
    if (n == 0 || nrhs == 0) return;
    const bool upper = is_upper(uplo);
    if (nrhs == 1) {
        if (upper) {
            O::trsv('U', O::ct, n, a, lda, b);
            O::trsv('U', 'N', n, a, lda, b);
        } else {
            O::trsv('L', 'N', n, a, lda, b);
            O::trsv('L', O::ct, n, a, lda, b);
        }
        return;
    }
    const int variant = upper ? p.variant_u : p.variant_l;
    if (variant == 1 || variant == 3) {
        two_solves(variant, upper, n, nrhs, a, lda, b, ldb, p);
    } else if (variant == 2 || variant == 4) {
#pragma omp parallel default(none) shared(variant, upper, n, nrhs, a, lda, b, ldb, p)
        {
            int team = 1, first = 1, last = 0;
            w01aayn_(&team);
            const int me = -1;
            w01aawn_(&team, &me, &nrhs, &first, &last);
            two_solves(variant, upper, n, last - first + 1, a, lda, at(b, ldb, 0, first - 1), ldb, p);
        }
    }
}

}  // namespace qv::chol
