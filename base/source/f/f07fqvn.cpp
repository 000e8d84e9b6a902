// Conjugates a single-precision complex vector: the sign bit of every
// imaginary part flips.
#include <complex>

#include "qorvex/f07_chol_special.h"

extern "C" void f07fqvn_(const int* n, qv_complex_float* x, const int* incx) {
    if (*n <= 0) return;
    const std::ptrdiff_t inc = *incx;
    std::ptrdiff_t i = inc >= 0 ? 0 : -(*n - 1) * inc;
    for (int k = 0; k < *n; ++k, i += inc) x[i] = std::complex<float>(x[i].real(), -x[i].imag());
}
