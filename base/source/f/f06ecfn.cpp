#include "f06_real_level1.hpp"
#include "qorvex/f06_real.h"

extern "C" void f06ecfn_(const int* n, const double* alpha, const double* x, const int* incx, double* y,
                         const int* incy) {
    qv::f06::axpy(*n, *alpha, x, *incx, y, *incy);
}
extern "C" void f06ecen_(const int* n, const float* alpha, const float* x, const int* incx, float* y,
                         const int* incy) {
    qv::f06::axpy(*n, *alpha, x, *incx, y, *incy);
}
