// erfcx(x) = exp(x*x) erfc(x), from the same approximations as erfc with the
// exponential left out (or, for negative x, formed once).
#include "qorvex/s.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"
#include "s/s15_erf.hpp"
#include "s/s15_failures.hpp"

namespace {
constexpr double kXNeg = -26.6;        // below: exp(x*x) overflows
constexpr double kXAsymptotic = 4.74E7;  // from here 1/(sqrt(pi) x) is exact to rounding
constexpr double kXHigh = 2.53E307;     // from here that quotient underflows
}  // namespace

extern "C" double s15agfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s15;
    qv::Record<S15agfFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px, y = std::fabs(x);
    if (y <= kRegionA) return std::exp(x * x) * (1.0 - x * ratio_a(x * x));
    if (y <= kRegionB) {
        const double r = ratio_b(y);
        return x >= 0.0 ? r : 2.0 * exp_square(x) - r;
    }
    if (x < kXNeg) return rec.fail<kErfcxNegative>(x, kXNeg), x02alfn_();
    if (!(x >= kXAsymptotic)) {      // also a NaN
        const double r = ratio_c(y);
        return x >= 0.0 ? r : 2.0 * exp_square(x) - r;
    }
    if (x < kXHigh) return rec.fail<kErfcxAsymptotic>(kXAsymptotic, kXHigh, x), kRecipSqrtPi / x;
    return rec.fail<kErfcxHigh>(x, kXHigh), 0.0;
}
