// Refinement with error bounds, band storage, complex: the vendor's ZPBRFS, every
// argument passed on unchanged.
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

extern "C" void f07hvfn_(const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab,
                         const int* ldab, const qv_complex* afb, const int* ldafb, const qv_complex* b, const int* ldb,
                         qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork,
                         int* info, int) {
    qv::vendor::zpbrfs(uplo, n, kd, nrhs, ab, ldab, afb, ldafb, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}
