// Complex tridiagonal refinement and error bounds: the vendor's ZGTRFS, every argument passed on unchanged.
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

extern "C" void f07cvfn_(const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* dlf, const qv_complex* df, const qv_complex* duf, const qv_complex* du2, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    qv::vendor::zgtrfs(trans, n, nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}
