// Real triangular solve, packed storage: the vendor's DTPTRS, every argument passed on unchanged.
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

extern "C" void f07uefn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb, int* info, int, int, int) {
    qv::vendor::dtptrs(uplo, trans, diag, n, nrhs, ap, b, ldb, info, 1, 1, 1);
}
