// ln|Gamma(x)| and the sign of Gamma(x) for real x, not 0 or a negative
// integer: ln Gamma for x > 0, the reflection formula below.
#include <cmath>

#include "qorvex/s.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s14_failures.hpp"

extern "C" void s14abzn_(const double* px, double* lgam, double* sign, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s14;
    *lgam = 0.0;
    *sign = 1.0;
    *ierr = 0;
    const double x = *px;
    if (x > 0.0 || x != x) {
        *lgam = s14abfn_(&x, errbuf, ierr, errbuf_len);   // x02alfn beyond its limit
        return;
    }
    qv::Record<S14abznFailures> rec(errbuf, errbuf_len, ierr);
    if (x == 0.0) return rec.fail<kSignedLogGammaZero>(qv::special::e12(x));
    const double pi = x01aafn_();
    const double r = std::round(x);     // halves away from zero
    const double f = x - r;             // exact: |x| < 2^52 here, or f = 0
    if (pi * std::fabs(f) < x02ajfn_()) return rec.fail<kSignedLogGammaPole>(qv::special::e12(x));
    // pi / sin(pi x), with sin(pi x) = (-1)^r sin(pi f): pi x itself would carry
    // the rounding error of the product (ulps of |pi x|) into a sine that is
    // as small as |f|, and lose every digit near the poles.
    const double odd = std::fmod(r, 2.0) != 0.0 ? -1.0 : 1.0;
    double a = pi / (odd * std::sin(pi * f));
    if (a < 0.0) {
        *sign = -1.0;
        a = -a;
    }
    const double y = 1.0 - x;
    const double l = s14abfn_(&y, errbuf, ierr, errbuf_len);   // its record and error number
    if (*ierr == 0) *lgam = std::log(a) - l;
}
