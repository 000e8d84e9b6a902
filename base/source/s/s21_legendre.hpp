// The Legendre-form elliptic integrals reach Carlson's integrals through
// their engines, each with a record of its own and an error number that is
// not examined: an argument beyond an inner range check contributes the
// inner engine's 0.
#pragma once
#include "qorvex/s.h"

namespace qv::s21 {

struct Inner {
    char buf[200];
    int ierr = 0;
    double rf(double x, double y, double z) { return s21bbfn_(&x, &y, &z, buf, &ierr, 200); }
    double rd(double x, double y, double z) { return s21bcfn_(&x, &y, &z, buf, &ierr, 200); }
    double rj(double x, double y, double z, double r) { return s21bdfn_(&x, &y, &z, &r, buf, &ierr, 200); }
};

}  // namespace qv::s21
