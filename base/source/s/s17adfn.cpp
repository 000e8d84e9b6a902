// Y1(x) for x > 0: -(2/pi)/x below 7.9e-10, the logarithmic form with a
// Chebyshev remainder up to 8, Hankel's form up to 1e16; a failure at and
// below 2.23e-308, where -(2/pi)/x is near overflow.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s17_jy_sets.hpp"
#include "s/s_bessel.hpp"

extern "C" double s17adfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::clenshaw;
    using qv::special::e12;
    qv::Record<Y1Failures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (x > 1e16) return rec.fail<kAbove>(e12(x), e12(1e16)), std::sqrt(kTwoOverPi / x);
    if (x <= 7.9e-10) {
        if (x <= 2.23e-308 && x > 0.0) return rec.fail<kY1Tiny>(e12(x), e12(2.23e-308)), -2.8547971855048493e307;
        if (x <= 0.0) return rec.fail<kY1NotPositive>(e12(x)), 0.0;
        return -kTwoOverPi / x;
    }
    if (x <= 8.0) {
        const double t = 0.03125 * x * x - 1.0;
        return 0.125 * x * (kTwoOverPi * std::log(x) * clenshaw(qv::s17::kJ1Series, t) +
                            clenshaw(qv::s17::kY1Remainder, t)) -
               kTwoOverPi / x;
    }
    constexpr Hankel h{qv::s17::kP1, qv::s17::kQ1, k3Pi4};
    return h.y(x);
}
