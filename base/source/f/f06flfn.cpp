#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// Largest and smallest |x_i|. A NaN is replaced by the next element that is
// compared, but never replaces a candidate. An increment below 1 is taken as
// an empty vector, so no element outside the array is read.
extern "C" void f06flfn_(const int* pn, const double* x, const int* pincx, double* xmax, double* xmin) {
    const int n = *pn, incx = *pincx;
    if (n < 1 || incx < 1) {
        *xmax = 0.0;
        *xmin = 0.0;
        return;
    }
    double hi = std::fabs(x[0]), lo = hi;
    for (std::int64_t i = 1, ix = incx; i < n; ++i, ix += incx) {
        const double a = std::fabs(x[ix]);
        if (a > hi || hi != hi) hi = a;
        if (a < lo || lo != lo) lo = a;
    }
    *xmax = hi;
    *xmin = lo;
}
