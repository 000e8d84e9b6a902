#include "f06_real_level1.hpp"
#include "qorvex/f06_real.h"

extern "C" double f06ekfn_(const int* n, const double* x, const int* incx) { return qv::f06::asum(*n, x, *incx); }
extern "C" float f06eken_(const int* n, const float* x, const int* incx) { return qv::f06::asum(*n, x, *incx); }
