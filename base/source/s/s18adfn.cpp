// K1(x) for x > 0: 1/x below 7.9e-10, 1/x + x (P ln x - Q) up to 1, e^-x
// times a polynomial up to 4, e^-x/sqrt(x) times a polynomial below 705.1,
// 0 beyond; a failure at and below 2.23e-308, where 1/x is near overflow.
// A NaN argument gives NaN (see K0).
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s18_sets.hpp"

extern "C" double s18adfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::e12;
    using qv::special::horner;
    qv::Record<K1Failures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (x <= 0.0) return rec.fail<kKNotPositive>(e12(x)), 0.0;
    if (x <= 2.23e-308) return rec.fail<kKTiny>(e12(x), e12(2.23e-308)), 4.4843049327354256e307;
    if (x <= 7.9e-10) return 1.0 / x;
    const qv::s18::K1Sets& s = qv::s18::kK1Sets(qv::special::digits());
    if (x <= 1.0) {
        const double t = (x + x) * x - 1.0;
        return (std::log(x) * horner(s.p, t) - horner(s.q, t)) * x + 1.0 / x;
    }
    if (x <= 2.0) return std::exp(-x) * horner(s.r, x + x - 3.0);
    if (x <= 4.0) return std::exp(-x) * horner(s.s, x - 3.0);
    if (x < 705.1) return horner(s.t, 10.0 / (x + 1.0) - 1.0) * std::exp(-x) / std::sqrt(x);
    if (std::isnan(x)) return x;
    return 0.0;
}
