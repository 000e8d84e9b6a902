// Solve with a band Cholesky factor, real: the vendor's DPBTRS, every
// argument passed on unchanged.
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

extern "C" void f07hefn_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
                         const int* ldab, double* b, const int* ldb, int* info, int) {
    qv::vendor::dpbtrs(uplo, n, kd, nrhs, ab, ldab, b, ldb, info, 1);
}
