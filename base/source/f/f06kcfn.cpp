// x_i := d_i·x_i, real diagonal.
#include "f06_cplx_diag.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f06kcfn_(const int* n, const double* d, const int* incd, std::complex<double>* x, const int* incx) {
    qv::f06c::diag_scaling(*n, d, *incd, x, *incx);
}
