// L·D·Lᴴ factorisation of a positive-definite tridiagonal matrix, real.
#include "f/f07_chol_tridiag.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07jdfn_(const int* n, double* d, double* e, int* info) {
    *info = 0;
    if (*n < 0) return qv::chol::report(info, "F07JDF/DPTTRF", 1);
    *info = qv::chol::tridiag_factor(*n, d, reinterpret_cast<double*>(e));
}
