// Real triangular error bounds, packed storage: the vendor's DTPRFS, every argument passed on unchanged.
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

extern "C" void f07uhfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int, int, int) {
    qv::vendor::dtprfs(uplo, trans, diag, n, nrhs, ap, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1, 1, 1);
}
