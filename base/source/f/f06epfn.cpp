#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// Applies (c s; -s c) to the pairs (x_i, y_i). The quarter turns are exact
// exchanges with a sign change, so infinities do not turn into NaN (0*inf).
extern "C" void f06epfn_(const int* pn, double* x, const int* pincx, double* y, const int* pincy, const double* pc,
                         const double* ps) {
    const int n = *pn, incx = *pincx, incy = *pincy;
    const double c = *pc, s = *ps;
    if (n <= 0) return;
    if (c == 1.0 && s == 0.0) return;
    std::int64_t ix = qv::f06::first(n, incx), iy = qv::f06::first(n, incy);
    if (c == 0.0 && (s == 1.0 || s == -1.0)) {
        for (int i = 0; i < n; ++i, ix += incx, iy += incy) {
            const double xi = x[ix], yi = y[iy];
            if (s == 1.0) {
                x[ix] = yi;
                y[iy] = qv::f06::flip_sign(xi);
            } else {
                x[ix] = qv::f06::flip_sign(yi);
                y[iy] = xi;
            }
        }
        return;
    }
    if (incx == 1 && incy == 1) return qv::f06::real_kernels().drot(n, x, y, c, s);
    for (int i = 0; i < n; ++i, ix += incx, iy += incy) {
        const double xi = x[ix], yi = y[iy];
        x[ix] = c * xi + s * yi;
        y[iy] = c * yi - s * xi;
    }
}
