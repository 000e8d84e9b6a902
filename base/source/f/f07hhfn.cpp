// Refinement with error bounds, band storage, real: the vendor's DPBRFS, every
// argument passed on unchanged.
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

extern "C" void f07hhfn_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
                         const int* ldab, const double* afb, const int* ldafb, const double* b, const int* ldb,
                         double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info,
                         int) {
    qv::vendor::dpbrfs(uplo, n, kd, nrhs, ab, ldab, afb, ldafb, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1);
}
