#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// Applies the symmetric rotation (c s; s -c) to the pairs (x_i, y_i). The
// exchanges for c = 0, s = +-1 move values without multiplying.
extern "C" void f06fpfn_(const int* pn, double* x, const int* pincx, double* y, const int* pincy, const double* pc,
                         const double* ps) {
    const int n = *pn, incx = *pincx, incy = *pincy;
    const double c = *pc, s = *ps;
    if (n <= 0 || s == 0.0) return;
    std::int64_t ix = qv::f06::first(n, incx), iy = qv::f06::first(n, incy);
    if (c == 0.0 && s == 1.0) {
        for (int i = 0; i < n; ++i, ix += incx, iy += incy) {
            const double t = x[ix];
            x[ix] = y[iy];
            y[iy] = t;
        }
    } else if (c == 0.0 && s == -1.0) {
        for (int i = 0; i < n; ++i, ix += incx, iy += incy) {
            const double t = x[ix];
            x[ix] = qv::f06::flip_sign(y[iy]);
            y[iy] = qv::f06::flip_sign(t);
        }
    } else {
        for (int i = 0; i < n; ++i, ix += incx, iy += incy) {
            const double xi = x[ix], yi = y[iy];
            x[ix] = c * xi + s * yi;
            y[iy] = s * xi - c * yi;
        }
    }
}
