// Refinement with error bounds, tridiagonal, complex: the vendor's ZPTRFS, every
// argument passed on unchanged.
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

extern "C" void f07jvfn_(const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e,
                         const double* df, const qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x,
                         const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    qv::vendor::zptrfs(uplo, n, nrhs, d, e, df, ef, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}
