// Refinement with error bounds, full storage, complex: the vendor's ZPORFS, every
// argument passed on unchanged.
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

extern "C" void f07fvfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
                         const qv_complex* af, const int* ldaf, const qv_complex* b, const int* ldb, qv_complex* x,
                         const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    qv::vendor::zporfs(uplo, n, nrhs, a, lda, af, ldaf, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}
