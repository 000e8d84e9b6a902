// x_i := −x_i by flipping both sign bits, positive increment.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

extern "C" void f06hgfn_(const int* n, std::complex<double>* x, const int* incx) {
    if (*n <= 0 || *incx <= 0) return;
    const std::int64_t end = static_cast<std::int64_t>(*n) * *incx;
    for (std::int64_t p = 0; p < end; p += *incx) x[p] = qv::neg(x[p]);
}
