#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// sqrt(a^2 + b^2), scaled by the larger magnitude so nothing overflows.
extern "C" double f06bnfn_(const double* pa, const double* pb) {
    const double a = *pa, b = *pb;
    if (a == 0.0) return std::fabs(b);
    if (b == 0.0) return std::fabs(a);
    const double absa = std::fabs(a), absb = std::fabs(b);
    if (absa >= absb) {
        const double r = b / a;
        return absa * std::sqrt(1.0 + r * r);
    }
    const double r = a / b;
    return absb * std::sqrt(1.0 + r * r);
}
