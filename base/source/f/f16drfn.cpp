// Element of smallest absolute value of an integer vector: position and |value|.
#include "f16_ext.hpp"
#include "f16_int_magnitude.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f16drfn_(const int* n, const int* x, const int* incx, int* k, int* i) {
    std::int64_t m = 0;
    qv::f16::measure_search<false>("F16DRF", *n, x, *incx, k, &m, qv::f16::int_magnitude);
    *i = qv::f16::int_report(m);
}
