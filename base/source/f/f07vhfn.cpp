// Real triangular error bounds, band storage: the vendor's DTBRFS, every argument passed on unchanged.
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

extern "C" void f07vhfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int, int, int) {
    qv::vendor::dtbrfs(uplo, trans, diag, n, kd, nrhs, ab, ldab, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1, 1, 1);
}
