#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// x := -x by flipping sign bits (0 becomes -0, NaNs change sign too).
extern "C" void f06fgfn_(const int* pn, double* x, const int* pincx) {
    const int n = *pn, incx = *pincx;
    if (n <= 0 || incx <= 0) return;
    if (incx == 1) return qv::f06::real_kernels().dneg(n, x);
    for (std::int64_t i = 0, ix = 0; i < n; ++i, ix += incx) x[ix] = qv::f06::flip_sign(x[ix]);
}
