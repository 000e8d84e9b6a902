#include "f06_real_level1.hpp"
#include "qorvex/f06_real.h"

extern "C" void f06effn_(const int* n, const double* x, const int* incx, double* y, const int* incy) {
    qv::f06::copy(*n, x, *incx, y, *incy);
}
extern "C" void f06efen_(const int* n, const float* x, const int* incx, float* y, const int* incy) {
    qv::f06::copy(*n, x, *incx, y, *incy);
}
