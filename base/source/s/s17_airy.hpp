// The range logic the four Airy engines share: the value at zero, the
// limits and the range of X; each engine adds its own combination of the
// series.
#pragma once
#include <cmath>

#include "qorvex/frame.h"
#include "s/s_bessel.hpp"

namespace qv::airy {

enum class Range { P1, P2, P3, N1, N2 };

// The ranges, in the order of the tests (after the limits):
// a NaN fails every comparison and lands in N2.
inline Range range(double x) {
    if (x > 0.0) {
        const double n = std::trunc(x / 4.5);
        return n == 0.0 ? Range::P1 : n == 1.0 ? Range::P2 : Range::P3;
    }
    return x >= -5.0 ? Range::N1 : Range::N2;
}

// P3's zeta = 2 x sqrt(x)/3, v = 36/zeta - 1, q = x^(1/4).
struct Far {
    double zeta, v, q;
};
inline Far far_right(double x) {
    const double zeta = (x + x) * std::sqrt(x) / 3.0;
    return {zeta, 36.0 / zeta - 1.0, std::sqrt(std::sqrt(x))};
}
// N1's s = -2 (x/5)^3 - 1.
inline double near_left(double x) {
    const double c = x / 5.0;
    return -(c * c * c) * 2.0 - 1.0;
}
// N2's zeta = 2 (-x)^(3/2)/3, w = -250/x^3 - 1, q = (-x)^(1/4) and the
// sine and cosine of the phase pi/4 + zeta.
struct FarLeft {
    double zeta, w, q;
    bessel::SinCos phi;
};
inline FarLeft far_left(double x) {
    const double zeta = -((x + x) * std::sqrt(-x) / 3.0);
    return {zeta, -250.0 / (x * x * x) - 1.0, std::sqrt(std::sqrt(-x)), bessel::sin_cos(0.25 * bessel::kPi + zeta)};
}

// The checks before the range: the value at zero within the machine
// precision, then the upper and lower limits. Returns true when the engine
// is done (value in `out`).
template <class Rec>
inline bool checked(Rec& rec, double x, double at_zero, double upper, double lower, double& out) {
    using special::e12;
    if (x02ajfn_() >= std::fabs(x)) return out = at_zero, true;
    if (x > upper) return rec.template fail<bessel::kAbove>(e12(x), e12(upper)), out = 0.0, true;
    if (x < lower) return rec.template fail<bessel::kBelow>(e12(x), e12(lower)), out = 0.0, true;
    return false;
}

}  // namespace qv::airy
