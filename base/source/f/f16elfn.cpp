// Sum of the elements of a real vector, strictly in position order.
#include "f16_ext.hpp"
#include "qorvex/f06_complex.h"

extern "C" double f16elfn_(const int* n, const double* x, const int* incx) {
    const int inc = *incx;
    if (inc == 0) {
        qv::f16::report("F16ELF/BLAS_DSUM", -3, inc);
        return 0;
    }
    double s = 0;
    if (*n < 1) return s;
    const std::int64_t a = std::llabs(inc), end = static_cast<std::int64_t>(*n) * a;
    for (std::int64_t p = 0; p < end; p += a) s = s + x[p];
    return s;
}
