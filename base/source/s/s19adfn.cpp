// kei x for 0 <= x <= 997.26: -pi/4 plus the leading logarithmic term below
// 0.000343, Chebyshev sums in 2x^4 - 1 up to 1, e^(-1.125x) times a
// polynomial in x - 2 up to 3, the large-argument form beyond.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s19_kelvin.hpp"

extern "C" double s19adfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::clenshaw;
    using qv::special::e12;
    qv::Record<KeiFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (x < 0.0) return rec.fail<kKeiNegative>(e12(x)), 0.0;
    if (x > 997.26) return rec.fail<kKelvinAbove>(e12(x), e12(997.26)), 0.0;
    if (x <= 0.000343) {
        if (x <= 2.99e-154) return -kPi4;
        const double y = 0.25 * x * x;
        return y * ((1.6931471805599454 - kEuler) - std::log(x)) - kPi4;
    }
    const qv::s19::Sets& s = qv::s19::kSets(qv::special::digits());
    if (x <= 1.0) {
        const double x2 = x * x, t = (2.0 * x2) * x2 - 1.0;
        return (0.25 * x2) * (clenshaw(s.sd, t) - std::log(x) * clenshaw(s.sc, t)) - clenshaw(s.sb, t) * kPi4;
    }
    if (x <= 3.0) return std::exp(-(9.0 * x) * 0.125) * qv::special::horner(s.pki, x - 2.0);
    const qv::s19::Decaying d = qv::s19::decaying(s, x);
    return -(d.f * d.plus.s + d.g * d.plus.c) * d.e * std::sqrt(2.0 * kPi4 / x);
}
