// I0(x) for real x: 1 below 3.2e-9, e^a times a polynomial up to 12,
// e^a/sqrt(a) (one exponential) times a polynomial in 24/a - 1 up to 711.6,
// a failure beyond. A NaN argument gives NaN: it fails every test, and the
// last branch would return 0 as a valid value.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s18_sets.hpp"

extern "C" double s18aefn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::e12;
    using qv::special::horner;
    qv::Record<IFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px, a = std::fabs(x);
    if (a > 711.6) return rec.fail<kAbsAbove>(e12(x), e12(711.6)), 4.5e307;
    if (a <= 3.2e-9) return 1.0;
    const qv::s18::I0Sets& s = qv::s18::kI0Sets(qv::special::digits());
    if (a <= 4.0) return std::exp(a) * horner(s.u, 0.5 * a - 1.0);
    if (a <= 12.0) return std::exp(a) * horner(s.v, 0.25 * a - 2.0);
    if (a <= 711.6) return std::exp(a - 0.5 * std::log(a)) * horner(s.w, 24.0 / a - 1.0);
    return x;   // NaN
}
