// Complex triangular error bounds, band storage: the vendor's ZTBRFS, every argument passed on unchanged.
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

extern "C" void f07vvfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int, int, int) {
    qv::vendor::ztbrfs(uplo, trans, diag, n, kd, nrhs, ab, ldab, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1, 1, 1);
}
