// Real tridiagonal multiply kernel (DLAGTM): B := ALPHA·op(A)·X + BETA·B.
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07chzn_(const char* trans, const int* n, const int* nrhs, const double* alpha, const double* dl, const double* d, const double* du, const double* x, const int* ldx, const double* beta, double* b, const int* ldb, int) {
    qv::band::tri_multiply(trans, *n, *nrhs, *alpha, dl, d, du, x, *ldx, *beta, b, *ldb);
}
