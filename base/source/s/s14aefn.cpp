// psi^(k)(x) for 0 <= k <= 6 and real x not a non-positive integer: a
// negative x is shifted up by whole steps into [0, 1), the recurrence terms
// collected on the way, and the derivative there comes from s14adfn.
#include <array>
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/special.hpp"
#include "s/s14_psi_failures.hpp"

namespace {
constexpr std::array<double, 7> kFactorial{1.0, 1.0, 2.0, 6.0, 24.0, 120.0, 720.0};
}  // namespace

extern "C" double s14aefn_(const double* px, const int* pk, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s14;
    qv::Record<S14aefFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    const int k = *pk;
    if (k < 0) return rec.fail<kPolyOrderNeg>(k), 0.0;
    if (k > 6) return rec.fail<kPolyOrderBig>(k), 0.0;
    // A non-positive integer; -infinity counts as one (the shift below would
    // never end).
    if (x <= 0.0 && (x - (std::trunc(x) - 1.0) == 1.0 || std::isinf(x)))
        return rec.fail<kPolyPole>(qv::special::e13(x), nint_of(x)), 0.0;
    const double fact = kFactorial[k];
    double h = x, sum = 0.0;
    if (x < 0.0) {
        const double e = (k % 2 == 0) ? 1.0 : -1.0;
        const double safmin = x02amfn_();
        do {
            const double p = e * std::pow(h, k + 1.0);
            if (std::fabs(p) < safmin) return rec.fail<kPolyOverflow>(), 0.0;
            h = h + 1.0;
            sum = sum + fact / p;
        } while (h < 0.0);
    }
    double ans = 0.0;
    const int one = 1;
    char local[200];
    int lerr = 0;
    s14adfn_(&h, &k, &one, &ans, local, &lerr, 200);
    if (lerr == 4) return rec.fail<kPolyUnderflow>(), 0.0;
    if (lerr == 5) return rec.fail<kPolyOverflow>(), 0.0;
    if (lerr == -999) return rec.alloc_failed(0.0);
    const double sign = (k % 2 == 0) ? -1.0 : 1.0;   // (-1)^(k+1)
    return sign * fact * ans - sum;
}
