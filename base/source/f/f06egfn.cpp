#include "f06_real_level1.hpp"
#include "qorvex/f06_real.h"

extern "C" void f06egfn_(const int* n, double* x, const int* incx, double* y, const int* incy) {
    qv::f06::swap(*n, x, *incx, y, *incy);
}
extern "C" void f06egen_(const int* n, float* x, const int* incx, float* y, const int* incy) {
    qv::f06::swap(*n, x, *incx, y, *incy);
}
