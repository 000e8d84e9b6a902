// Real tridiagonal solve with LU factors (DGTTRS), right-hand sides in blocks of the tuned width.
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07cefn_(const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, double* b, const int* ldb, int* info, int) {
    qv::band::tri_solve(trans, *n, *nrhs, dl, d, du, du2, ipiv, b, *ldb, info, "F07CEF/DGTTRS", "F07CEFN", f07cezn_);
}
