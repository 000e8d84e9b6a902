#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// scal*sqrt(ssq), or the overflow substitute H when that would reach it.
extern "C" double f06bmfn_(const double* scal, const double* ssq) {
    const double root = std::sqrt(*ssq);
    if (qv::f06::kBig / root > *scal) return *scal * root;
    return qv::f06::kBig;
}
