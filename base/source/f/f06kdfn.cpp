// y := alpha·x, real alpha.
#include "f06_cplx_scaled_copy.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f06kdfn_(const int* n, const double* alpha, const std::complex<double>* x, const int* incx,
                         std::complex<double>* y, const int* incy) {
    qv::f06c::scaled_copy(*n, *alpha, x, *incx, y, *incy);
}
