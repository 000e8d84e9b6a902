#include "f06_real_recip.hpp"
#include "qorvex/f06_real.h"
#include "qv/vendor.hpp"

extern "C" void f06feen_(const int* n, const float* alpha, float* x, const int* incx) {
    qv::f06::recip_scale(*n, *alpha, x, *incx, [](int m, float f, float* v, int inc) {
        qv::vendor::sscal(&m, &f, v, &inc);
    });
}
