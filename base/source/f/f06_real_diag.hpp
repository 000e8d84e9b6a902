// x := D*x and x := D^{-1}*x for a diagonal held as a signed-increment vector.
#pragma once
#include "qv/f06_real.hpp"
#include "qv/vendor.hpp"

namespace qv::f06 {

template <bool Divide> void diag_scale(int n, const double* d, int incd, double* x, int incx) {
    if (n <= 0) return;
    if (incd == 0 && incx != 0) {
        // One factor for the whole vector (the reciprocal formed once).
        const double factor = Divide ? 1.0 / d[0] : d[0];
        const int inc = incx < 0 ? -incx : incx;
        qv::vendor::dscal(&n, &factor, x, &inc);
        return;
    }
    std::int64_t id = first(n, incd), ix = first(n, incx);
    for (int i = 0; i < n; ++i, id += incd, ix += incx) {
        if constexpr (Divide)
            x[ix] = x[ix] / d[id];
        else
            x[ix] = x[ix] * d[id];
    }
}

}  // namespace qv::f06
