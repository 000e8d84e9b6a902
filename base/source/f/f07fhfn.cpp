// Refinement with error bounds, full storage, real: the vendor's DPORFS, every
// argument passed on unchanged.
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

extern "C" void f07fhfn_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda,
                         const double* af, const int* ldaf, const double* b, const int* ldb, double* x, const int* ldx,
                         double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    qv::vendor::dporfs(uplo, n, nrhs, a, lda, af, ldaf, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1);
}
