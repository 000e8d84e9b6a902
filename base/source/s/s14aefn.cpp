// psi^(k)(x) for 0 <= k <= 6 and real x not a non-positive integer: a
// negative x is shifted up by whole steps into [0, 1), the recurrence terms
// collected on the way (in closed form beyond 100 steps), and the derivative
// there comes from s14adfn.
#include <array>
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s14_psi_failures.hpp"

namespace {
constexpr std::array<double, 7> kFactorial{1.0, 1.0, 2.0, 6.0, 24.0, 120.0, 720.0};
// Beyond this many unit steps below 0 the recurrence terms are summed in
// closed form.
constexpr double kLongShift = 100.0;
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
    char local[200];
    int lerr = 0;
    const int one = 1;
    if (x < 0.0 && -x <= kLongShift) {
        const double e = (k % 2 == 0) ? 1.0 : -1.0;
        const double safmin = x02amfn_();
        do {
            const double p = e * std::pow(h, k + 1.0);
            if (std::fabs(p) < safmin) return rec.fail<kPolyOverflow>(), 0.0;
            h = h + 1.0;
            sum = sum + fact / p;
        } while (h < 0.0);
    } else if (x < 0.0) {
        // Far out the shift would take -x steps (for -x up to 2^52) and its
        // rounding errors would add up; the sum of the N recurrence terms is
        // -k! sum_(i<N) (v + i)^-(k+1) with v = 1 - h, that is
        // -k! (W(k, v) - W(k, 1 - x)), two values of the kernel.
        h = x - (std::trunc(x) - 1.0);   // x + N, in (0, 1)
        const double v = 1.0 - h, far = 1.0 - x;
        if (std::pow(v, k + 1.0) < x02amfn_()) return rec.fail<kPolyOverflow>(), 0.0;
        double wv = 0.0, wfar = 0.0;
        s14adfn_(&v, &k, &one, &wv, local, &lerr, 200);
        if (lerr == 0) s14adfn_(&far, &k, &one, &wfar, local, &lerr, 200);
        if (lerr == 4) return rec.fail<kPolyUnderflow>(), 0.0;
        if (lerr == 5) return rec.fail<kPolyOverflow>(), 0.0;
        if (lerr == -999) return rec.alloc_failed(0.0);
        sum = -fact * (wv - wfar);
    }
    double ans = 0.0;
    s14adfn_(&h, &k, &one, &ans, local, &lerr, 200);
    if (lerr == 4) return rec.fail<kPolyUnderflow>(), 0.0;
    if (lerr == 5) return rec.fail<kPolyOverflow>(), 0.0;
    if (lerr == -999) return rec.alloc_failed(0.0);
    const double sign = (k % 2 == 0) ? -1.0 : 1.0;   // (-1)^(k+1)
    return sign * fact * ans - sum;
}
