#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"
#include "qv/vendor.hpp"

namespace {

double norm2(int n, const double* x, int incx) {
    if (incx == 0) return std::fabs(x[0]) * std::sqrt(static_cast<double>(n));
    const int inc = incx < 0 ? -incx : incx;
    return qv::vendor::dnrm2(&n, x, &inc);
}

// A tolerance that is negative or NaN counts as 0.
double tolerance(double t) { return t > 0.0 ? t : 0.0; }

}  // namespace

// Cosine of the angle between x and y (J outside 1..N) or between x and the
// J-th coordinate vector; 2 when x is negligible, -2 when y is.
extern "C" double f06fafn_(const int* pn, const int* pj, const double* tolx, const double* x, const int* pincx,
                           const double* toly, const double* y, const int* pincy) {
    const int n = *pn, j = *pj, incx = *pincx, incy = *pincy;
    if (n <= 0) return 2.0;
    const double xn = norm2(n, x, incx);
    if (tolerance(*tolx) >= xn) return 2.0;
    double v;
    if (j >= 1 && j <= n) {
        v = x[qv::f06::first(n, incx) + static_cast<std::int64_t>(j - 1) * incx] / xn;
    } else {
        const double yn = norm2(n, y, incy);
        if (tolerance(*toly) >= yn) return -2.0;
        v = 0.0;
        std::int64_t ix = qv::f06::first(n, incx), iy = qv::f06::first(n, incy);
        for (int i = 0; i < n; ++i, ix += incx, iy += incy) v = v + (x[ix] / xn) * (y[iy] / yn);
    }
    if (v > 1.0) return 1.0;
    if (v < -1.0) return -1.0;
    return v;
}
