// Complex tridiagonal solve with LU factors (ZGTTRS), right-hand sides in blocks of the tuned width.
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07csfn_(const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, qv_complex* b, const int* ldb, int* info, int) {
    qv::band::tri_solve(trans, *n, *nrhs, dl, d, du, du2, ipiv, b, *ldb, info, "F07CSF/ZGTTRS", "F07CSFN", f07cszn_);
}
