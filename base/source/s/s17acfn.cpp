// Y0(x) for x > 0: the logarithmic short form below 3.2e-9, (2/pi) ln(x) J0
// plus a Chebyshev remainder up to 8, Hankel's form up to 1e16.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s17_jy_sets.hpp"
#include "s/s_bessel.hpp"

extern "C" double s17acfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::clenshaw;
    using qv::special::e12;
    qv::Record<Y0Failures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (x > 1e16) return rec.fail<kAbove>(e12(x), e12(1e16)), std::sqrt(kTwoOverPi / x);
    if (x <= 0.0) return rec.fail<kY0NotPositive>(e12(x)), 0.0;
    if (x <= 3.2e-9) return (std::log(x / 2.0) + kEuler) * kTwoOverPi;
    if (x <= 8.0) {
        const double t = 0.03125 * x * x - 1.0;
        return kTwoOverPi * std::log(x) * clenshaw(qv::s17::kJ0Series, t) + clenshaw(qv::s17::kY0Remainder, t);
    }
    constexpr Hankel h{qv::s17::kP0, qv::s17::kQ0, kPi4};
    return h.y(x);
}
