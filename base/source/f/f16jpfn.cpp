// Smallest element of a real vector and its array position.
#include "f16_ext.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f16jpfn_(const int* n, const double* x, const int* incx, int* k, double* r) {
    qv::f16::value_search<false>("F16JPF/BLAS_DMIN_VAL", *n, x, *incx, k, r);
}
