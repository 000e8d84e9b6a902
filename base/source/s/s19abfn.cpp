// bei x for |x| <= 50.4818: x^2/4 below 0.000596 (0 below 2.99e-154),
// x^2/4 times a Chebyshev sum up to 5, the large-argument form beyond.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s19_kelvin.hpp"

extern "C" double s19abfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::e12;
    qv::Record<BerFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px, a = std::fabs(x);
    if (a > 50.4818) return rec.fail<kAbsAbove>(e12(x), e12(50.4818)), 0.0;
    if (a <= 0.000596) return a > 2.99e-154 ? (a * a) * 0.25 : 0.0;
    const qv::s19::Sets& s = qv::s19::kSets(qv::special::digits());
    if (a <= 5.0) return qv::special::clenshaw(s.cbi, qv::s19::small_t(a)) * ((a * a) * 0.25);
    const qv::s19::Large l = qv::s19::large(s, a);
    return (l.ep * (l.f1 * l.minus.s - l.g1 * l.minus.c) + l.em * (l.f2 * l.plus.c - l.g2 * l.plus.s)) * l.factor;
}
