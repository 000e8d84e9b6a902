// Element of largest |re| + |im| of a complex vector: position and measure.
#include "f16_ext.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f16jsfn_(const int* n, const std::complex<double>* x, const int* incx, int* k, double* r) {
    qv::f16::measure_search<true>("F16JSF/BLAS_ZAMAX_VAL", *n, x, *incx, k, r, qv::abs1<qv::f16::cplx>);
}
