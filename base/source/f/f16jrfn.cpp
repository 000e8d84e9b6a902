// Element of smallest absolute value of a real vector: position and |value|.
#include "f16_ext.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f16jrfn_(const int* n, const double* x, const int* incx, int* k, double* r) {
    qv::f16::measure_search<false>("F16JRF/BLAS_DAMIN_VAL", *n, x, *incx, k, r, [](double v) { return std::fabs(v); });
}
