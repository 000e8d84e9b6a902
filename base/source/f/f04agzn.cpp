// Forward substitution with the reciprocal-diagonal Cholesky factor for one
// right-hand side: B := L^-1 B, reading 1/L(j, j) from P and L below the
// diagonal of A. No checks: the caller gives N >= 1.
#include "qorvex/f04.h"

extern "C" void f04agzn_(const double* a, const int* lda, const int* n, const double* p, double* b) {
    const int nn = *n;
    const long long ld = *lda;
    for (int j = 0; j < nn - 1; ++j) {
        b[j] = b[j] * p[j];
        const double bj = b[j];
        const double* aj = a + ld * j;
        for (int k = j + 1; k < nn; ++k) b[k] = b[k] - aj[k] * bj;
    }
    b[nn - 1] = b[nn - 1] * p[nn - 1];
}
