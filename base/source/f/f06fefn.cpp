#include "f06_real_recip.hpp"
#include "qorvex/f06_real.h"
#include "qv/vendor.hpp"

extern "C" void f06fefn_(const int* n, const double* alpha, double* x, const int* incx) {
    qv::f06::recip_scale(*n, *alpha, x, *incx, [](int m, double f, double* v, int inc) {
        qv::vendor::dscal(&m, &f, v, &inc);
    });
}
