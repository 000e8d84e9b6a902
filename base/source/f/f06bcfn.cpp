#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// Cosine and sine from the tangent t; for tiny |t| the cosine is 1 exactly,
// for huge |t| the sine is +-1 exactly.
extern "C" void f06bcfn_(const double* pt, double* c, double* s) {
    const double t = *pt, abst = std::fabs(t);
    if (abst < qv::f06::kRho) {
        *c = 1.0;
        *s = t;
    } else if (abst > qv::f06::kRhoInv) {
        *c = 1.0 / abst;
        *s = std::copysign(1.0, t);
    } else {
        *c = 1.0 / std::sqrt(1.0 + t * t);
        *s = *c * t;
    }
}
