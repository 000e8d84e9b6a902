// Ci(x), the cosine integral, for x > 0.
#include <cmath>

#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s13_failures.hpp"
#include "s/s13_sets.hpp"

extern "C" double s13acfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s13;
    using qv::special::horner;
    qv::Record<S13acfFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    const int d = qv::special::digits();
    if (x <= 0.0) return rec.fail<kCosIntDomain>(qv::special::e12(x)), 0.0;
    if (x <= 16.0) return std::log(x) + horner(kPCSwitch(d), x * x * 0.0078125 - 1.0);
    if (x < 1e16) {
        const double t = 512.0 / (x * x) - 1.0;
        const double f = horner(kPFSwitch(d), t), g = horner(kPGSwitch(d), t);
        double s, c;
        sincos(x, &s, &c);
        return s * f / x - g * c / (x * x);
    }
    return 0.0;
}
