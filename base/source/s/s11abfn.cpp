// arsinh x; cannot fail.
#include <cmath>

#include "qorvex/s.h"
#include "s/s07_s11_sets.hpp"

extern "C" double s11abfn_(const double* px) {
    const double x = *px, a = std::fabs(x), b = x * x;
    if (b <= 1.0) {
        const double t = 2.0 * b - 1.0;
        return qv::special::horner(qv::s07::kArsinhSwitch(qv::special::digits()), t) * x;
    }
    if (a <= 1e9) return std::copysign(std::log(a + std::sqrt(1.0 + b)), x);
    return std::copysign(std::log(a) + qv::s07::kLn2, x);   // also a NaN
}
