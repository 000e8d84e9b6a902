#include "f06_real_level1.hpp"
#include "qorvex/f06_real.h"

extern "C" void f06edfn_(const int* n, const double* alpha, double* x, const int* incx) {
    qv::f06::scal(*n, *alpha, x, *incx);
}
extern "C" void f06eden_(const int* n, const float* alpha, float* x, const int* incx) {
    qv::f06::scal(*n, *alpha, x, *incx);
}
