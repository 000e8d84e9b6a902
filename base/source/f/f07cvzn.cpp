// Complex tridiagonal multiply kernel (ZLAGTM): B := ALPHA·op(A)·X + BETA·B.
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07cvzn_(const char* trans, const int* n, const int* nrhs, const double* alpha, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* x, const int* ldx, const double* beta, qv_complex* b, const int* ldb, int) {
    qv::band::tri_multiply(trans, *n, *nrhs, *alpha, dl, d, du, x, *ldx, *beta, b, *ldb);
}
