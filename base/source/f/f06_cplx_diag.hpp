// Diagonal scaling x_i := d_i·x_i with a complex or a real diagonal (real
// entries multiply as the full product (d, 0)·x). A single diagonal value
// (incd = 0) on a vector with a nonzero increment scales the vector as a
// scaling routine does: every element by d(1), in increasing position.
#pragma once
#include "qv/f06_cplx.hpp"

namespace qv::f06c {

inline cplx diag_mul(cplx d, cplx x) { return mul(d, x); }
inline cplx diag_mul(double d, cplx x) { return rmul(d, x); }
inline cplx diag_scale(cplx d, cplx x) { return mul(d, x); }
inline cplx diag_scale(double d, cplx x) { return rscale(d, x); }

template <class D>
void diag_scaling(int n, const D* d, int incd, cplx* x, int incx) {
    if (n <= 0) return;
    if (incd == 0 && incx != 0) {
        const D d1 = d[0];
        const std::int64_t step = incx < 0 ? -static_cast<std::int64_t>(incx) : incx;
        const std::int64_t end = static_cast<std::int64_t>(n) * step;
        for (std::int64_t p = 0; p < end; p += step) x[p] = diag_scale(d1, x[p]);
        return;
    }
    if (incd == incx && incx > 0) {
        const std::int64_t end = static_cast<std::int64_t>(n) * incx;
        for (std::int64_t p = 0; p < end; p += incx) x[p] = diag_mul(d[p], x[p]);
        return;
    }
    // incd = incx = 0 multiplies x(1) by d(1) n times.
    std::int64_t id = first(n, incd), ix = first(n, incx);
    for (int i = 0; i < n; ++i, id += incd, ix += incx) x[ix] = diag_mul(d[id], x[ix]);
}

}  // namespace qv::f06c
