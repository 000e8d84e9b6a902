// arcsin and arccos from one expansion: arcsin y = y F(y^2) for y^2 <= 0.5;
// beyond, through the complementary argument sqrt(1 - x^2).
#pragma once
#include <cmath>

#include "qorvex/types.h"
#include "qv/sfun.hpp"
#include "s/s07_s11_sets.hpp"

namespace qv::s09 {

struct ArcParts {
    bool far;       // x^2 > 0.5: the result comes from f*sqrt(c)
    double f;       // F at c
    double root;    // sqrt(c) when far
};

// For x^2 > 0.5, c = 1 - x^2 is formed as (1 - |x|)(1 + |x|): 1 - |x| is
// exact there, where 1 - x*x would carry the rounding error of the square
// (up to half an ulp of 1) into a c that is as small as 1 - |x|; arccos near
// +-1 and arcsin's last digits near +-1 depend on it.
inline ArcParts arc_parts(double x) {
    const double b = x * x;
    const bool far = b > 0.5;
    const double ax = std::fabs(x);
    const double c = far ? (1.0 - ax) * (1.0 + ax) : b;
    const double t = 4.0 * c - 1.0;
    const double f = special::horner(s07::kArcsinSwitch(special::digits()), t);
    return {far, f, far ? std::sqrt(c) : 0.0};
}

}  // namespace qv::s09
