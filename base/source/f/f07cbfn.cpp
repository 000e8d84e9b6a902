// Real tridiagonal expert driver (DGTSVX).
#include "f/f07_band_expert.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07cbfn_(const char* fact, const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, double* dlf, double* df, double* duf, double* du2, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int, int) {
    qv::band::tri_expert(fact, trans, *n, *nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, *ldb, x, *ldx, rcond, ferr, berr, work, iwork, info, "F07CBF/DGTSVX");
}
