#include "qorvex/f06_real.h"
#include "qv/vendor.hpp"

// (delta; y) := P (delta; y) for P = I - u u', u = (zeta; z).
extern "C" void f06ftfn_(const int* n, double* delta, double* y, const int* incy, const double* zeta,
                         const double* z, const int* incz) {
    if (*zeta == 0.0) return;
    const double w = *zeta * *delta + qv::vendor::ddot(n, z, incz, y, incy);
    const double mw = -w;
    qv::vendor::daxpy(n, &mw, z, incz, y, incy);
    *delta = *delta - w * *zeta;
}
