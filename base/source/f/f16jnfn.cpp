// Largest element of a real vector and its array position.
#include "f16_ext.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f16jnfn_(const int* n, const double* x, const int* incx, int* k, double* r) {
    qv::f16::value_search<true>("F16JNF/BLAS_DMAX_VAL", *n, x, *incx, k, r);
}
