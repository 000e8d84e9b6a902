// K0(x) for x > 0: the logarithmic short form below 3.2e-9, A - B ln x up
// to 1, e^-x times a polynomial up to 4, e^-x/sqrt(x) times a polynomial in
// 10/(x + 1) - 1 below 705.1, 0 beyond (underflow, no failure). A NaN
// argument gives NaN: it fails every test, and the last branch would return
// 0 as if it were a valid underflow.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s18_sets.hpp"

extern "C" double s18acfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::horner;
    qv::Record<K0Failures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (x <= 0.0) return rec.fail<kKNotPositive>(qv::special::e12(x)), 0.0;
    if (x <= 3.2e-9) return -(std::log(0.5 * x) + kEuler);
    const qv::s18::K0Sets& s = qv::s18::kK0Sets(qv::special::digits());
    if (x <= 1.0) {
        const double t = (x + x) * x - 1.0;
        return horner(s.a, t) - std::log(x) * horner(s.b, t);
    }
    if (x <= 2.0) return std::exp(-x) * horner(s.c, x + x - 3.0);
    if (x <= 4.0) return std::exp(-x) * horner(s.d, x - 3.0);
    if (x < 705.1) return horner(s.g, 10.0 / (x + 1.0) - 1.0) * std::exp(-x) / std::sqrt(x);
    if (std::isnan(x)) return x;
    return 0.0;
}
