// Refinement with error bounds, packed storage, complex: the vendor's ZPPRFS, every
// argument passed on unchanged.
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

extern "C" void f07gvfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp,
                         const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr,
                         qv_complex* work, double* rwork, int* info, int) {
    qv::vendor::zpprfs(uplo, n, nrhs, ap, afp, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}
