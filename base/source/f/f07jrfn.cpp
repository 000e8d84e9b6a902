// L·D·Lᴴ factorisation of a positive-definite tridiagonal matrix, complex.
#include "f/f07_chol_tridiag.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07jrfn_(const int* n, double* d, qv_complex* e, int* info) {
    *info = 0;
    if (*n < 0) return qv::chol::report(info, "F07JRF/ZPTTRF", 1);
    *info = qv::chol::tridiag_factor(*n, d, reinterpret_cast<qv::chol::cplx*>(e));
}
