// Complex triangular error bounds, packed storage: the vendor's ZTPRFS, every argument passed on unchanged.
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

extern "C" void f07uvfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int, int, int) {
    qv::vendor::ztprfs(uplo, trans, diag, n, nrhs, ap, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1, 1, 1);
}
