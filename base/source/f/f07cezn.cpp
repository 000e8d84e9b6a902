// Real tridiagonal solve kernel (DGTTS2): no checks.
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07cezn_(const int* itrans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, double* b, const int* ldb) {
    qv::band::tri_solve_kernel(*itrans, *n, *nrhs, dl, d, du, du2, ipiv, b, *ldb);
}
