// Si(x), the sine integral, for every real x; odd in x.
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/sfun.hpp"
#include "s/s13_sets.hpp"

extern "C" double s13adfn_(const double* px) {
    using namespace qv::s13;
    using qv::special::horner;
    const double x = *px, a = std::fabs(x);
    const int d = qv::special::digits();
    if (a <= 16.0) return horner(kPSSwitch(d), x * x * 0.0078125 - 1.0) * x;
    const double half_pi = 0.5 * x01aafn_();
    if (a >= 1e17) return std::copysign(half_pi, x);
    const double t = 512.0 / (x * x) - 1.0;
    const double f = horner(kPFSwitch(d), t), g = horner(kPGSwitch(d), t);
    double s, c;
    sincos(a, &s, &c);
    return std::copysign(std::fabs(half_pi - f * c / a - g * s / (x * x)), x);
}
