// Real plane rotation with CS F + SN G = R and -SN F + CS G = 0. A pair
// outside (2^-484, 2^484) is brought inside by exact powers of two before
// the hypotenuse is formed, and R is scaled back by the same powers.
#include <cmath>

#include "qorvex/f08_tri.h"
#include "qorvex/frame.h"

extern "C" void f08hewn_(const double* pf, const double* pg, double* cs, double* sn, double* r) {
    const double f = *pf, g = *pg;
    if (g == 0.0) {
        *cs = 1.0, *sn = 0.0, *r = f;
        return;
    }
    if (f == 0.0) {
        *cs = 0.0, *sn = 1.0, *r = g;
        return;
    }
    const double safmin = x02amfn_(), eps = x02ajfn_(), base = static_cast<double>(x02bhfn_());
    const int k = static_cast<int>(std::log(safmin / eps) / std::log(base) * 0.5);
    const double safmn2 = std::pow(base, k), safmx2 = 1.0 / safmn2;
    // The larger magnitude; a NaN first operand yields the second.
    auto bigger = [](double x, double y) { return (std::fabs(y) > std::fabs(x) || std::isnan(x)) ? std::fabs(y) : std::fabs(x); };
    double f1 = f, g1 = g, scale = bigger(f1, g1), rr;
    // An infinite operand keeps the scale infinite: the loops stop after a
    // bounded number of steps (finite input needs at most three).
    constexpr int kMaxSteps = 20;
    if (scale >= safmx2) {
        int count = 0;
        do {
            ++count;
            f1 *= safmn2, g1 *= safmn2;
            scale = bigger(f1, g1);
        } while (scale >= safmx2 && count < kMaxSteps);
        rr = std::sqrt(f1 * f1 + g1 * g1);
        *cs = f1 / rr, *sn = g1 / rr;
        for (int i = 0; i < count; ++i) rr *= safmx2;
    } else if (scale <= safmn2) {
        int count = 0;
        do {
            ++count;
            f1 *= safmx2, g1 *= safmx2;
            scale = bigger(f1, g1);
        } while (scale <= safmn2 && count < kMaxSteps);
        rr = std::sqrt(f1 * f1 + g1 * g1);
        *cs = f1 / rr, *sn = g1 / rr;
        for (int i = 0; i < count; ++i) rr *= safmn2;
    } else {
        rr = std::sqrt(f1 * f1 + g1 * g1);
        *cs = f1 / rr, *sn = g1 / rr;
    }
    if (std::fabs(f) > std::fabs(g) && *cs < 0.0) *cs = -*cs, *sn = -*sn, rr = -rr;
    *r = rr;
}
