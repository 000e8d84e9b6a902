// Real tridiagonal refinement and error bounds: the vendor's DGTRFS, every argument passed on unchanged.
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

extern "C" void f07chfn_(const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* dlf, const double* df, const double* duf, const double* du2, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    qv::vendor::dgtrfs(trans, n, nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1);
}
