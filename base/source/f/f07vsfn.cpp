// Complex triangular solve, band storage: the vendor's ZTBTRS, every argument passed on unchanged.
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

extern "C" void f07vsfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int, int, int) {
    qv::vendor::ztbtrs(uplo, trans, diag, n, kd, nrhs, ab, ldab, b, ldb, info, 1, 1, 1);
}
