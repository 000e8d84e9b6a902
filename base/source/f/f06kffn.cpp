// y_i := (x_i, +0): a real vector into a complex one.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

extern "C" void f06kffn_(const int* n, const double* x, const int* incx, std::complex<double>* y, const int* incy) {
    using namespace qv;
    using namespace qv::f06c;
    if (*n <= 0) return;
    const int ix0 = *incx, iy0 = *incy;
    if (ix0 == iy0 && ix0 > 0) {
        const std::int64_t end = static_cast<std::int64_t>(*n) * ix0;
        for (std::int64_t p = 0; p < end; p += ix0) y[p] = {x[p], 0.0};
        return;
    }
    std::int64_t ix = first(*n, ix0), iy = first(*n, iy0);
    for (int i = 0; i < *n; ++i, ix += ix0, iy += iy0) y[iy] = {x[ix], 0.0};
}
