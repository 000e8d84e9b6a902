// Real triangular solve, band storage: the vendor's DTBTRS, every argument passed on unchanged.
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

extern "C" void f07vefn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, double* b, const int* ldb, int* info, int, int, int) {
    qv::vendor::dtbtrs(uplo, trans, diag, n, kd, nrhs, ab, ldab, b, ldb, info, 1, 1, 1);
}
