// Solve with a band Cholesky factor, complex: the vendor's ZPBTRS, every
// argument passed on unchanged.
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

extern "C" void f07hsfn_(const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab,
                         const int* ldab, qv_complex* b, const int* ldb, int* info, int) {
    qv::vendor::zpbtrs(uplo, n, kd, nrhs, ab, ldab, b, ldb, info, 1);
}
