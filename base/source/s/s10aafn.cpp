// tanh x; cannot fail.
#include <cmath>

#include "qorvex/s.h"
#include "s/s07_s11_sets.hpp"

extern "C" double s10aafn_(const double* px) {
    const double x = *px, a = std::fabs(x);
    if (a <= 1.0) {
        const double t = (x + x) * x - 1.0;
        return qv::special::horner(qv::s07::kTanhSwitch(qv::special::digits()), t) * x;
    }
    if (a < 18.715) {
        const double e = std::exp(x + x);
        return (e - 1.0) / (1.0 + e);
    }
    return std::copysign(1.0, x);   // also a NaN
}
