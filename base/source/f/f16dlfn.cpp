// Sum of the elements of an integer vector, in 32-bit two's-complement
// arithmetic (it wraps on overflow).
#include "f16_ext.hpp"
#include "qorvex/f06_complex.h"

extern "C" int f16dlfn_(const int* n, const int* x, const int* incx) {
    const int inc = *incx;
    if (inc == 0) {
        qv::f16::report("F16DLF", -3, inc);
        return 0;
    }
    if (*n < 1) return 0;
    const std::int64_t a = std::llabs(inc), end = static_cast<std::int64_t>(*n) * a;
    std::uint32_t s = 0;
    for (std::int64_t p = 0; p < end; p += a) s += static_cast<std::uint32_t>(x[p]);
    return static_cast<int>(s);
}
