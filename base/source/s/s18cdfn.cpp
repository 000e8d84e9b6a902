// e^x K1(x) for x > 0: the sets of K1 without its exponential factor, and
// the leading asymptotic term sqrt(pi/(2x)) beyond 1e19. Below 7.9e-10 the
// value is 1/x + 1: the plain engine's 1/x, taken without the factor e^x,
// would be off by x relative (up to 7.9e-10, six orders above the sets'
// accuracy); e^x K1(x) = 1/x + 1 + O(x ln x) there.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s18_sets.hpp"

extern "C" double s18cdfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::e12;
    using qv::special::horner;
    qv::Record<K1Failures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (x <= 0.0) return rec.fail<kKNotPositive>(e12(x)), 0.0;
    if (x <= 2.23e-308) return rec.fail<kKTiny>(e12(x), e12(2.23e-308)), 4.4843049327354256e307;
    if (x <= 7.9e-10) return 1.0 / x + 1.0;
    const qv::s18::K1Sets& s = qv::s18::kK1Sets(qv::special::digits());
    if (x <= 1.0) {
        const double t = (x + x) * x - 1.0;
        return ((std::log(x) * horner(s.p, t) - horner(s.q, t)) * x + 1.0 / x) * std::exp(x);
    }
    if (x <= 2.0) return horner(s.r, x + x - 3.0);
    if (x <= 4.0) return horner(s.s, x - 3.0);
    if (x <= 1e19) return horner(s.t, 10.0 / (x + 1.0) - 1.0) / std::sqrt(x);
    return 1.0 / (kSqrt2OverPi * std::sqrt(x));
}
