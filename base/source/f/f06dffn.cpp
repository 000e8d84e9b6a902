#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// Integer copy y_i := x_i on signed-increment vectors, in element order.
extern "C" void f06dffn_(const int* pn, const int* x, const int* pincx, int* y, const int* pincy) {
    const int n = *pn, incx = *pincx, incy = *pincy;
    if (n <= 0) return;
    if (incx == 1 && incy == 1) {
        __builtin_memmove(y, x, static_cast<std::size_t>(n) * sizeof(int));
        return;
    }
    std::int64_t ix = qv::f06::first(n, incx), iy = qv::f06::first(n, incy);
    for (int i = 0; i < n; ++i, ix += incx, iy += incy) y[iy] = x[ix];
}
