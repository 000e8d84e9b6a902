// Solve with a packed Cholesky factor, complex: the vendor's ZPPTRS, every
// argument passed on unchanged.
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

extern "C" void f07gsfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* b, const int* ldb,
                         int* info, int) {
    qv::vendor::zpptrs(uplo, n, nrhs, ap, b, ldb, info, 1);
}
