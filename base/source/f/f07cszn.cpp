// Complex tridiagonal solve kernel (ZGTTS2): no checks; ITRANS 2 conjugates the factors.
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07cszn_(const int* itrans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, qv_complex* b, const int* ldb) {
    qv::band::tri_solve_kernel(*itrans, *n, *nrhs, dl, d, du, du2, ipiv, b, *ldb);
}
