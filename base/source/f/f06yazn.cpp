// The general product with the workspace protocol, for the triangular-solve
// levels and kernel: a query (LWORK = -1) is answered with one element; any
// other call goes to the outside multiply.
#include "qorvex/f06_level3.h"
#include "qv/vendor.hpp"

extern "C" void f06yazn_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
                         const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
                         const double* beta, double* c, const int* ldc, double* work, const int* lwork,
                         int transa_len, int transb_len) {
    work[0] = 1.0;
    if (*lwork == -1) return;
    qv::vendor::dgemm(transa, transb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc, 1, 1);
}
