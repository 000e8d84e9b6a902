// E1(x), the exponential integral, for real x other than 0; for x < 0 the
// principal value -Ei(-x), from s13aazn.
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s13_failures.hpp"
#include "s/s13_sets.hpp"

namespace {
constexpr double kXHi = 708.3;   // beyond: exp(-x) underflows (x > 0), overflows (x < 0)
}  // namespace

extern "C" double s13aafn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s13;
    using qv::special::horner;
    qv::Record<S13aafFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    const int d = qv::special::digits();
    if (x == 0.0) return rec.fail<kExpIntZero>(), x02alfn_();
    if (x < -kXHi) return rec.fail<kExpIntOverflow>(), -x02alfn_();
    if (x < 0.0) return s13aazn_(&x);
    if (x <= 1.0) return horner(kP1Switch(d), 2.0 * x - 1.0) - std::log(x);
    if (x <= 2.0) return horner(kP2Switch(d), 2.0 * x - 3.0);
    if (x <= 4.0) return horner(kP3Switch(d), x - 3.0);
    if (x <= kXHi) {
        const double t = 14.5 / (3.25 + x) - 1.0;
        return std::exp(-x) * horner(kP4Switch(d), t) / x;
    }
    return 0.0;
}
