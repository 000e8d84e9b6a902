// J1(x) for real x: x/2 below 3.2e-9, x/8 times a Chebyshev sum in
// t = x^2/32 - 1 up to 8, Hankel's form up to 1e16 (odd in x throughout;
// the failure's amplitude beyond 1e16 is positive for either sign).
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s17_jy_sets.hpp"
#include "s/s_bessel.hpp"

extern "C" double s17affn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::e12;
    qv::Record<JFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px, y = std::fabs(x);
    if (y > 1e16) return rec.fail<kAbsAbove>(e12(x), e12(1e16)), std::sqrt(kTwoOverPi / y);
    if (y <= 3.2e-9) return x * 4.0 * 0.125;
    if (y <= 8.0) return x * qv::special::clenshaw(qv::s17::kJ1Series, 0.03125 * y * y - 1.0) / 8.0;
    constexpr Hankel h{qv::s17::kP1, qv::s17::kQ1, k3Pi4};
    return h.j(y, std::copysign(std::sqrt(kTwoOverPi / y), x));
}
