// Complex dot product with the first vector conjugated.
#include <complex>
#include <cstdint>

#include "qorvex/f12.h"

// DOT := sum over i of conj(x_i)·y_i, from i = 1 upward, each term the full
// product (Re x·Re y + Im x·Im y) + (Re x·Im y - Im x·Re y)i. A negative
// increment counts its vector from the far end. With X = Y every term's
// imaginary part is exactly zero for finite data.
extern "C" void f12apln_(const int* n, const qv_complex* x, const int* incx, const qv_complex* y, const int* incy,
                         qv_complex* dot) {
    double re = 0.0, im = 0.0;
    const std::int64_t len = *n, ix = *incx, iy = *incy;
    std::int64_t px = ix < 0 ? (1 - len) * ix : 0, py = iy < 0 ? (1 - len) * iy : 0;
    for (std::int64_t i = 0; i < len; ++i, px += ix, py += iy) {
        const double xr = x[px].real(), xi = x[px].imag(), yr = y[py].real(), yi = y[py].imag();
        re += xr * yr + xi * yi;
        im += xr * yi - xi * yr;
    }
    *dot = qv_complex(re, im);
}
