#include "f06_real_level1.hpp"
#include "qorvex/f06_real.h"

extern "C" double f06eafn_(const int* n, const double* x, const int* incx, const double* y, const int* incy) {
    return qv::f06::dot(*n, x, *incx, y, *incy);
}
extern "C" float f06eaen_(const int* n, const float* x, const int* incx, const float* y, const int* incy) {
    return qv::f06::dot(*n, x, *incx, y, *incy);
}
