// Largest element of an integer vector and its array position.
#include "f16_ext.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f16dnfn_(const int* n, const int* x, const int* incx, int* k, int* i) {
    qv::f16::value_search<true>("F16DNF", *n, x, *incx, k, i);
}
