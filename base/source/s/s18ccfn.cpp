// e^x K0(x) for x > 0: the sets of K0 without its exponential factor, and
// the leading asymptotic term sqrt(pi/(2x)) beyond 1e19.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s18_sets.hpp"

extern "C" double s18ccfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::horner;
    qv::Record<K0Failures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (x <= 0.0) return rec.fail<kKNotPositive>(qv::special::e12(x)), 0.0;
    if (x <= 1e-18) return -(std::log(0.5 * x) + kEuler);
    const qv::s18::K0Sets& s = qv::s18::kK0Sets(qv::special::digits());
    if (x <= 1.0) {
        const double t = (x + x) * x - 1.0;
        return (horner(s.a, t) - horner(s.b, t) * std::log(x)) * std::exp(x);
    }
    if (x <= 2.0) return horner(s.c, x + x - 3.0);
    if (x <= 4.0) return horner(s.d, x - 3.0);
    if (x <= 1e19) return horner(s.g, 10.0 / (x + 1.0) - 1.0) / std::sqrt(x);
    return 1.0 / (kSqrt2OverPi * std::sqrt(x));
}
