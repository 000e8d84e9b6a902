#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// Applies the modified rotation H of PARAM to the pairs (x_i, y_i). The flag
// says which entries of H are stored: -1 all, 0 the off-diagonal ones (unit
// diagonal), 1 the diagonal ones (H21 = -1, H12 = 1), -2 none (identity).
extern "C" void f06eqfn_(const int* pn, double* x, const int* pincx, double* y, const int* pincy,
                         const double* param) {
    const int n = *pn, incx = *pincx, incy = *pincy;
    const double flag = param[0];
    if (n <= 0 || flag + 2.0 == 0.0) return;
    std::int64_t ix = qv::f06::first(n, incx), iy = qv::f06::first(n, incy);
    if (flag < 0.0) {
        const double h11 = param[1], h21 = param[2], h12 = param[3], h22 = param[4];
        for (int i = 0; i < n; ++i, ix += incx, iy += incy) {
            const double w = x[ix], z = y[iy];
            x[ix] = w * h11 + z * h12;
            y[iy] = w * h21 + z * h22;
        }
    } else if (flag == 0.0) {
        const double h21 = param[2], h12 = param[3];
        for (int i = 0; i < n; ++i, ix += incx, iy += incy) {
            const double w = x[ix], z = y[iy];
            x[ix] = w + z * h12;
            y[iy] = w * h21 + z;
        }
    } else if (flag > 0.0) {
        const double h11 = param[1], h22 = param[4];
        for (int i = 0; i < n; ++i, ix += incx, iy += incy) {
            const double w = x[ix], z = y[iy];
            x[ix] = w * h11 + z;
            y[iy] = z * h22 - w;
        }
    }
}
