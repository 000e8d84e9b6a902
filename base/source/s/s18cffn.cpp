// e^-|x| I1(x) for real x: the sets of I1 without its exponential factor
// (below 4 the factor e^-a is applied to x Y(t)); no limit, no failure.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s18_sets.hpp"

extern "C" double s18cffn_(const double* px) {
    using qv::special::horner;
    const qv::s18::I1Sets& s = qv::s18::kI1Sets(qv::special::digits());
    const double x = *px, a = std::fabs(x);
    if (a <= 1e-18) return 0.5 * x;
    if (a <= 4.0) return (x * horner(s.y, (0.125 * a) * a - 1.0)) * std::exp(-a);
    if (a <= 12.0) return std::copysign(horner(s.z, 0.25 * a - 2.0), x);
    return std::copysign(horner(s.w1, 24.0 / a - 1.0) / std::sqrt(a), x);
}
