#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// The eigenvalue of (a b; b c) nearer to c.
extern "C" double f06bpfn_(const double* a, const double* b, const double* c) {
    const double num = *a - *c, den = 2.0 * *b;
    int fail = 0;
    const double f = f06blfn_(&num, &den, &fail);
    if (fail) return *c;
    const double af = std::fabs(f);
    double g;
    if (af < qv::f06::kRho)
        g = std::copysign(1.0, f);
    else if (af > qv::f06::kRhoInv)
        g = f;
    else
        g = std::copysign(std::sqrt(1.0 + f * f), f);
    const double fg = f + g;
    return *c - f06blfn_(b, &fg, &fail);
}
