// Solve with a packed Cholesky factor, real: the vendor's DPPTRS, every
// argument passed on unchanged.
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

extern "C" void f07gefn_(const char* uplo, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb,
                         int* info, int) {
    qv::vendor::dpptrs(uplo, n, nrhs, ap, b, ldb, info, 1);
}
