// Sum of the elements of a complex vector: real and imaginary parts in two
// accumulators, strictly in position order.
#include "f16_ext.hpp"
#include "qorvex/f06_complex.h"

extern "C" std::complex<double> f16glfn_(const int* n, const std::complex<double>* x, const int* incx) {
    const int inc = *incx;
    if (inc == 0) {
        qv::f16::report("F16GLF/BLAS_ZSUM", -3, inc);
        return {0.0, 0.0};
    }
    double re = 0, im = 0;
    if (*n < 1) return {re, im};
    const std::int64_t a = std::llabs(inc), end = static_cast<std::int64_t>(*n) * a;
    for (std::int64_t p = 0; p < end; p += a) {
        re = re + x[p].real();
        im = im + x[p].imag();
    }
    return {re, im};
}
