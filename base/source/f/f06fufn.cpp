#include "qorvex/f06_real.h"
#include "qv/vendor.hpp"

// (alpha; x) := P (alpha; x) for P = I - (1/z1) u u', u = (z1; z).
extern "C" void f06fufn_(const int* n, const double* z, const int* incz, const double* z1, double* alpha, double* x,
                         const int* incx) {
    if (*z1 == 0.0) return;
    const double w = qv::vendor::ddot(n, z, incz, x, incx) + *z1 * *alpha;
    *alpha = *alpha - w;
    const double f = -(w / *z1);
    qv::vendor::daxpy(n, &f, z, incz, x, incx);
}
