#include "f06_real_diag.hpp"
#include "qorvex/f06_real.h"

extern "C" void f06fcfn_(const int* n, const double* d, const int* incd, double* x, const int* incx) {
    qv::f06::diag_scale<false>(*n, d, *incd, x, *incx);
}
