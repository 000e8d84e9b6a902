// Bi(x) for real x, by the five ranges of the Airy functions.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s17_airy.hpp"
#include "s/s17_airy_sets.hpp"

namespace {
constexpr double kSqrt3 = 1.7320508075688772;
}

extern "C" double s17ahfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::airy;
    using namespace qv::s17;
    using qv::special::clenshaw;
    using qv::special::horner;
    qv::Record<qv::bessel::AiryFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    double v;
    if (checked(rec, x, 0.6149266274460007, 104.1, -5.7e10, v)) return v;
    switch (range(x)) {
        case Range::P1: return std::exp(1.375 * x) * horner(kBiP1, (4.0 * x) / 9.0 - 1.0);
        case Range::P2: return std::exp(2.5 * x) * horner(kBiP2, (4.0 * x) / 9.0 - 3.0);
        case Range::P3: {
            const Far f = far_right(x);
            return std::exp(f.zeta) * horner(kBiP3, f.v) / f.q;
        }
        case Range::N1: {
            const double s = near_left(x);
            return kSqrt3 * (clenshaw(kF, s) + x * clenshaw(kG, s));
        }
        default: {
            const FarLeft f = far_left(x);
            return (horner(kA, f.w) * f.phi.c + (horner(kB, f.w) / f.zeta) * f.phi.s) / f.q;
        }
    }
}
