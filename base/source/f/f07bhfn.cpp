// Real band refinement and error bounds: the vendor's DGBRFS, every argument passed on unchanged.
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

extern "C" void f07bhfn_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    qv::vendor::dgbrfs(trans, n, kl, ku, nrhs, ab, ldab, afb, ldafb, ipiv, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1);
}
