// Complex tridiagonal expert driver (ZGTSVX).
#include "f/f07_band_expert.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07cpfn_(const char* fact, const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, qv_complex* dlf, qv_complex* df, qv_complex* duf, qv_complex* du2, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int, int) {
    qv::band::tri_expert(fact, trans, *n, *nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, *ldb, x, *ldx, rcond, ferr, berr, work, rwork, info, "F07CPF/ZGTSVX");
}
