#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// (scal, sumsq) := the scaled sum of squares of its old value and the
// elements of x (positive increment; INCX <= 0 or N <= 0 is empty).
extern "C" void f06fjfn_(const int* pn, const double* x, const int* pincx, double* scal, double* sumsq) {
    const int n = *pn, incx = *pincx;
    if (n <= 0 || incx <= 0) return;
    if (incx == 1) {
        qv::f06::real_kernels().dsumsq(n, x, *scal, *sumsq);
        return;
    }
    double sc = *scal, sq = *sumsq;
    for (std::int64_t i = 0, ix = 0; i < n; ++i, ix += incx)
        if (x[ix] != 0.0) qv::f06::sumsq_step(std::fabs(x[ix]), sc, sq);
    *scal = sc;
    *sumsq = sq;
}
