// I1(x) for real x: x/2 below 3.2e-9, x times a polynomial in x^2/8 - 1 up
// to 4, e^a (and beyond 12 e^a/sqrt(a)) times a polynomial with the sign of
// x up to 711.6, a failure beyond (positive fallback for either sign). A NaN
// argument gives NaN (see I0).
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s18_sets.hpp"

extern "C" double s18affn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::e12;
    using qv::special::horner;
    qv::Record<IFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px, a = std::fabs(x);
    if (a > 711.6) return rec.fail<kAbsAbove>(e12(x), e12(711.6)), 4.5e307;
    if (a <= 3.2e-9) return 0.5 * x;
    const qv::s18::I1Sets& s = qv::s18::kI1Sets(qv::special::digits());
    if (a <= 4.0) return x * horner(s.y, (0.125 * a) * a - 1.0);
    if (a <= 12.0) return std::copysign(std::exp(a) * horner(s.z, 0.25 * a - 2.0), x);
    if (a <= 711.6) return std::copysign(std::exp(a - 0.5 * std::log(a)) * horner(s.w1, 24.0 / a - 1.0), x);
    return x;   // NaN
}
