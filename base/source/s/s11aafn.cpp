// artanh x for |x| < 1.
#include <cmath>

#include "qorvex/s.h"
#include "qv/record.hpp"
#include "s/s07_s11_failures.hpp"
#include "s/s07_s11_sets.hpp"

extern "C" double s11aafn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::s11::S11aafFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px, a = std::fabs(x);
    if (a >= 1.0) return rec.fail<qv::s11::kArtanhDomain>(qv::special::e12(x)), 0.0;
    const double b = x * x;
    if (b > 0.5) return std::copysign(0.5 * std::log((1.0 + a) / ((0.5 - a) + 0.5)), x);
    const double t = 4.0 * b - 1.0;
    return qv::special::horner(qv::s07::kArtanhSwitch(qv::special::digits()), t) * x;
}
