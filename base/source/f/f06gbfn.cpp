// Σ conj(x_i)·y_i.
#include "f06_cplx_dot.hpp"
#include "qorvex/f06_complex.h"

extern "C" std::complex<double> f06gbfn_(const int* n, const std::complex<double>* x, const int* incx,
                                         const std::complex<double>* y, const int* incy) {
    return qv::f06c::dot<true>(*n, x, *incx, y, *incy);
}

extern "C" std::complex<float> f06gben_(const int* n, const std::complex<float>* x, const int* incx,
                                        const std::complex<float>* y, const int* incy) {
    return qv::f06c::dot<true>(*n, x, *incx, y, *incy);
}
