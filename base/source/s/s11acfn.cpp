// arcosh x for x >= 1.
#include <cmath>

#include "qorvex/s.h"
#include "qv/record.hpp"
#include "s/s01_log1p.hpp"
#include "s/s07_s11_failures.hpp"
#include "s/s07_s11_sets.hpp"

extern "C" double s11acfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::s11::S11acfFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (x < 1.0) return rec.fail<qv::s11::kArcoshDomain>(qv::special::e12(x)), 0.0;
    if (x > 1e9) return std::log(x) + qv::s07::kLn2;
    if (x == 1.0) return 0.0;
    // Up to 2, x*x - 1 would lose the digits of x - 1 to the rounding of the
    // square, and ln of an argument near 1 its own: arcosh x = ln(1 + t +
    // sqrt(t (t + 2))) with the exact t = x - 1, through ln(1+x).
    if (x <= 2.0) {
        const double t = x - 1.0;
        return qv::s01::log1p(t + std::sqrt(t * (t + 2.0)));
    }
    return std::log(x + std::sqrt(x * x - 1.0));
}
