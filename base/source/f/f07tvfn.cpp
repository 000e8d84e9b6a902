// Complex triangular error bounds, full storage: the vendor's ZTRRFS, every argument passed on unchanged.
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

extern "C" void f07tvfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int, int, int) {
    qv::vendor::ztrrfs(uplo, trans, diag, n, nrhs, a, lda, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1, 1, 1);
}
