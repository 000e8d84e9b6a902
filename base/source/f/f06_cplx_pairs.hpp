// Walks the pairs (x_i, y_i) of two signed-increment vectors in element
// order, with a separate loop for equal positive increments.
#pragma once
#include "qv/f06_cplx.hpp"

namespace qv::f06c {

template <class F>
inline void for_pairs(int n, cplx* x, int incx, cplx* y, int incy, F f) {
    if (incx == incy && incx > 0) {
        const std::int64_t end = static_cast<std::int64_t>(n) * incx;
        for (std::int64_t p = 0; p < end; p += incx) f(x[p], y[p]);
        return;
    }
    std::int64_t ix = first(n, incx), iy = first(n, incy);
    for (int i = 0; i < n; ++i, ix += incx, iy += incy) f(x[ix], y[iy]);
}

}  // namespace qv::f06c
