// Gamma(x): x reduced to 1 + g, g in [0, 1), by the recurrence, and
// Gamma(1 + g) from one polynomial in 2g - 1.
#include <cmath>

#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s14_failures.hpp"
#include "s/s14_gamma.hpp"

namespace {
constexpr double kXMax = 170.0;               // Gamma(170.5) overflows
constexpr double kXSmall = 1e-17;             // below: Gamma(x) = 1/x to rounding
constexpr double kXMin = 2.23e-308;           // below: 1/x overflows
constexpr double kOverflow = 4.3e304;
constexpr double kRecipXMin = 4.4843049327354256e307;
}  // namespace

extern "C" double s14aafn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s14;
    using qv::special::e12;
    qv::Record<S14aafFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px, a = std::fabs(x);
    if (x != x) return x;            // a NaN goes through unchanged
    if (a > kXMax) {
        if (x < 0.0) return rec.fail<kGammaUnderflow>(e12(x), e12(-kXMax)), 0.0;
        return rec.fail<kGammaOverflow>(e12(x), e12(kXMax)), kOverflow;
    }
    if (a <= kXSmall) {
        if (a < kXMin) return rec.fail<kGammaTiny>(e12(x), e12(kXMin)), x < 0.0 ? -kRecipXMin : kRecipXMin;
        return 1.0 / x;
    }
    const double n = std::trunc(x);
    if (x < 0.0 && x - (n - 1.0) == 1.0) return rec.fail<kGammaPole>(e12(x)), kOverflow;
    double g, f;
    if (x < 0.0) {
        // Gamma(x) = Gamma(x + 2 - n) / (x (x + 1) ... (x + 1 - n)).
        g = x - (n - 1.0);
        double prod = x;
        for (double k = 1.0; k <= 1.0 - n; k += 1.0) prod = prod * (x + k);
        f = 1.0 / prod;
    } else if (x < 1.0) {
        g = x;
        f = 1.0 / x;
    } else if (x < 2.0) {
        g = x - 1.0;
        f = 1.0;
    } else {
        // Gamma(x) = (x - 1)(x - 2) ... (x - n + 1) Gamma(x - n + 1).
        g = x - n;
        f = x - 1.0;
        for (double k = 2.0; k <= n - 1.0; k += 1.0) f = f * (x - k);
    }
    const double t = 2.0 * g - 1.0;
    return f * qv::special::horner(kGammaSwitch(qv::special::digits()), t);
}
