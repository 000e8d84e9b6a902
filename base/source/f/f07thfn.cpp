// Real triangular error bounds, full storage: the vendor's DTRRFS, every argument passed on unchanged.
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

extern "C" void f07thfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a, const int* lda, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int, int, int) {
    qv::vendor::dtrrfs(uplo, trans, diag, n, nrhs, a, lda, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1, 1, 1);
}
