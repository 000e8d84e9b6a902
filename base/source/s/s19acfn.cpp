// ker x for 0 < x <= 997.26: the logarithmic short form below 0.000343,
// Chebyshev sums in 2x^4 - 1 up to 1, e^(-0.6875x) times a polynomial in
// x - 2 up to 3, the large-argument form beyond.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s19_kelvin.hpp"

extern "C" double s19acfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::clenshaw;
    using qv::special::e12;
    qv::Record<KerFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (x <= 0.0) return rec.fail<kKerNotPositive>(e12(x)), 0.0;
    if (x > 997.26) return rec.fail<kKelvinAbove>(e12(x), e12(997.26)), 0.0;
    if (x <= 0.000343) {
        double v = (qv::s19::kLn2 - kEuler) - std::log(x);
        if (x > 2.99e-154) {
            const double y = 0.25 * x * x;
            v += (kPi4 - 0.375 * y) * y;
        }
        return v;
    }
    const qv::s19::Sets& s = qv::s19::kSets(qv::special::digits());
    if (x <= 1.0) {
        const double x2 = x * x, t = (2.0 * x2) * x2 - 1.0;
        return clenshaw(s.sa, t) - std::log(x) * clenshaw(s.sb, t) + ((0.25 * x2) * clenshaw(s.sc, t)) * kPi4;
    }
    if (x <= 3.0) return std::exp(-0.6875 * x) * qv::special::horner(s.pk, x - 2.0);
    const qv::s19::Decaying d = qv::s19::decaying(s, x);
    return (d.f * d.plus.c - d.g * d.plus.s) * d.e * (1.772453850905516 / std::sqrt(2.0 * x));
}
