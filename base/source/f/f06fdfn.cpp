#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// y := alpha*x. With alpha = 0 (and incy != 0) y is cleared without reading x.
extern "C" void f06fdfn_(const int* pn, const double* palpha, const double* x, const int* pincx, double* y,
                         const int* pincy) {
    const int n = *pn, incx = *pincx, incy = *pincy;
    const double alpha = *palpha;
    if (n <= 0) return;
    if (alpha == 0.0 && incy != 0) {
        const double zero = 0.0;
        const int inc = incy < 0 ? -incy : incy;
        f06fbfn_(&n, &zero, y, &inc);
        return;
    }
    if (incx == 1 && incy == 1) return qv::f06::real_kernels().dcopy_scaled(n, alpha, x, y);
    std::int64_t ix = qv::f06::first(n, incx), iy = qv::f06::first(n, incy);
    for (int i = 0; i < n; ++i, ix += incx, iy += incy) y[iy] = x[ix] * alpha;
}
