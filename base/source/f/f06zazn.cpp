// The complex product with the workspace protocol, for the triangular-solve
// levels and kernel: a query (LWORK = -1) is answered with one element; any
// other call goes to the outside multiply.
#include "qorvex/f06_level3.h"
#include "qv/vendor.hpp"

extern "C" void f06zazn_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
                         const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* b,
                         const int* ldb, const qv_complex* beta, qv_complex* c, const int* ldc, qv_complex* work,
                         const int* lwork, int transa_len, int transb_len) {
    work[0] = qv_complex(1.0, 0.0);
    if (*lwork == -1) return;
    qv::vendor::zgemm(transa, transb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc, 1, 1);
}
