// y_i := alpha·x_i with a complex or a real alpha (a real one multiplies as
// the full product (alpha, 0)·x). A zero alpha with incy ≠ 0 loads zeros and
// does not read x.
#pragma once
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

namespace qv::f06c {

inline bool scalar_zero(cplx a) { return is_zero(a); }
inline bool scalar_zero(double a) { return a == 0; }
inline cplx scalar_mul(cplx a, cplx x) { return mul(a, x); }
inline cplx scalar_mul(double a, cplx x) { return rmul(a, x); }

template <class A>
void scaled_copy(int n, A alpha, const cplx* x, int incx, cplx* y, int incy) {
    if (n <= 0) return;
    if (scalar_zero(alpha) && incy != 0) {
        const cplx zero{0.0, 0.0};
        const int step = incy < 0 ? -incy : incy;
        f06hbfn_(&n, &zero, y, &step);
        return;
    }
    if (incx == incy && incx > 0) {
        const std::int64_t end = static_cast<std::int64_t>(n) * incx;
        for (std::int64_t p = 0; p < end; p += incx) y[p] = scalar_mul(alpha, x[p]);
        return;
    }
    std::int64_t ix = first(n, incx), iy = first(n, incy);
    for (int i = 0; i < n; ++i, ix += incx, iy += incy) y[iy] = scalar_mul(alpha, x[ix]);
}

}  // namespace qv::f06c
