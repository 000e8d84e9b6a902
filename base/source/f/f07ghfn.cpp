// Refinement with error bounds, packed storage, real: the vendor's DPPRFS, every
// argument passed on unchanged.
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

extern "C" void f07ghfn_(const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp,
                         const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr,
                         double* work, int* iwork, int* info, int) {
    qv::vendor::dpprfs(uplo, n, nrhs, ap, afp, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1);
}
