#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// x_i := con on an ascending vector; a zero of either sign is stored as +0.
// An increment below 1 is taken as an empty vector: nothing is written.
extern "C" void f06fbfn_(const int* pn, const double* con, double* x, const int* pincx) {
    const int n = *pn, incx = *pincx;
    if (n <= 0 || incx < 1) return;
    const double c = *con == 0.0 ? 0.0 : *con;
    if (incx == 1) return qv::f06::real_kernels().dfill(n, c, x);
    for (std::int64_t i = 0, ix = 0; i < n; ++i, ix += incx) x[ix] = c;
}
