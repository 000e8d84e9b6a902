// The one-call refinement drivers: general systems by the Crout LU of a copy
// of A (f04aef, f04atf) and symmetric positive-definite systems by the
// Cholesky factorisation in place (f04abf, f04asf), each refined with the
// machine precision as the accuracy.
#pragma once
#include "f/f04_chol_bind.hpp"
#include "f/f04_refine.hpp"
#include "f/f04_refine_failures.hpp"
#include "qorvex/f04.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f07_lu.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"

namespace qv::refine {

inline int at_least_one(int n) { return n > 1 ? n : 1; }

// Copies A into AA, factorises it and refines M columns. Returns 0, 1
// (factorisation failed) or 2 (refinement failed).
inline int general_system(int n, int m, const double* a, int lda, const double* b, int ldb, double* c, int ldc,
                          double* piv, double* aa, int ldaa, double* bb, int ldbb) {
    for (int j = 0; j < n; ++j) {
        const double* aj = col(a, lda, j);
        double* aaj = col(aa, ldaa, j);
        for (int i = 0; i < n; ++i) aaj[i] = aj[i];
    }
    int info = 0;
    f07adgn_(&n, &n, aa, &ldaa, piv, &info);
    if (info != 0) return 1;
    if (n < 1 || m < 1) return 0;
    const double eps = x02ajfn_();
    int k = 0, ie = 0;
    char eb[200];
    f04ahfn_(&n, &m, a, &lda, aa, &ldaa, piv, b, &ldb, &eps, c, &ldc, bb, &ldbb, &k, eb, &ie, 200);
    return ie != 0 ? 2 : 0;
}

// The reciprocal-diagonal Cholesky factor of the matrix in the upper
// triangle of A, then refinement of M columns. Returns 0, 1 (not positive
// definite) or 2 (refinement failed).
inline int definite_system(int n, int m, double* a, int lda, const double* b, int ldb, double* c, int ldc,
                           double* wk, double* bb, int ldbb) {
    if (n == 0) return 0;
    for (int j = 0; j < n; ++j) {
        double* aj = col(a, lda, j);
        for (int k = j + 1; k < n; ++k) aj[k] = col(a, lda, k)[j];
        wk[j] = aj[j];
    }
    int info = 0;
    f04::dpotrf("Lower", &n, a, &lda, &info, 5);
    if (info != 0) {
        for (int j = 0; j < n; ++j) col(a, lda, j)[j] = wk[j];
        return 1;
    }
    for (int j = 0; j < n; ++j) {
        double* ajj = col(a, lda, j) + j;
        const double t = *ajj;
        *ajj = wk[j];
        wk[j] = 1.0 / t;
    }
    if (m < 1) return 0;
    const double eps = x02ajfn_();
    int k = 0, ie = 0;
    char eb[200];
    f04affn_(&n, &m, a, &lda, wk, b, &ldb, &eps, c, &ldc, bb, &ldbb, &k, eb, &ie, 200);
    return ie != 0 ? 2 : 0;
}

}  // namespace qv::refine
