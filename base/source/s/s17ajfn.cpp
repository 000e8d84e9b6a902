// Ai'(x) for real x, by the five ranges of the Airy functions.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s17_airy.hpp"
#include "s/s17_airy_sets.hpp"

extern "C" double s17ajfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::airy;
    using namespace qv::s17;
    using qv::special::clenshaw;
    using qv::special::horner;
    qv::Record<qv::bessel::AiryFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    double v;
    if (checked(rec, x, -0.2588194037928068, 104.1, -1.9e9, v)) return v;
    switch (range(x)) {
        case Range::P1: return std::exp(-1.375 * x) * horner(kAipP1, (4.0 * x) / 9.0 - 1.0);
        case Range::P2: return std::exp(-2.5 * x) * horner(kAipP2, (4.0 * x) / 9.0 - 3.0);
        case Range::P3: {
            const Far f = far_right(x);
            return -std::exp(-f.zeta) * horner(kAipP3, f.v) * f.q;
        }
        case Range::N1: {
            const double s = near_left(x);
            return x * x * clenshaw(kV, s) - clenshaw(kU, s);
        }
        default: {
            const FarLeft f = far_left(x);
            return -f.q * (horner(kC, f.w) * f.phi.c + (horner(kD, f.w) / f.zeta) * f.phi.s);
        }
    }
}
