// Iterative refinement with error bounds for a complex symmetric indefinite system in
// full storage: handed to the vendor routine of the same name.
#include "qv/vendor_sym.hpp"
#include "qorvex/f07_sym.h"

extern "C" void f07nvfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
                         const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb,
                         qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork,
                         int* info, int) {
    qv::vendor::zsyrfs(uplo, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}
