// Element of largest absolute value of an integer vector: position and |value|.
#include "f16_ext.hpp"
#include "f16_int_magnitude.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f16dqfn_(const int* n, const int* x, const int* incx, int* k, int* i) {
    std::int64_t m = 0;
    qv::f16::measure_search<true>("F16DQF", *n, x, *incx, k, &m, qv::f16::int_magnitude);
    *i = qv::f16::int_report(m);
}
