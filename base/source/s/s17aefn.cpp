// J0(x) for real x: the short form below 3.2e-9, a Chebyshev sum in
// t = x^2/32 - 1 up to 8, Hankel's form up to 1e16.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s17_jy_sets.hpp"
#include "s/s_bessel.hpp"

extern "C" double s17aefn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::e12;
    qv::Record<JFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px, y = std::fabs(x);
    if (y > 1e16) return rec.fail<kAbsAbove>(e12(x), e12(1e16)), std::sqrt(kTwoOverPi / y);
    if (y <= 3.2e-9) return 1.0;
    if (y <= 8.0) return qv::special::clenshaw(qv::s17::kJ0Series, 0.03125 * y * y - 1.0);
    constexpr Hankel h{qv::s17::kP0, qv::s17::kQ0, kPi4};
    return h.j(y, std::sqrt(kTwoOverPi / y));
}
