// e^-|x| I0(x) for real x: the sets of I0 without its exponential factor;
// no limit and no failure.
#include <cmath>

#include "qorvex/s_bessel.h"
#include "s/s18_sets.hpp"

extern "C" double s18cefn_(const double* px) {
    using qv::special::horner;
    const qv::s18::I0Sets& s = qv::s18::kI0Sets(qv::special::digits());
    const double a = std::fabs(*px);
    if (a <= 1e-17) return 1.0;
    if (a <= 4.0) return horner(s.u, 0.5 * a - 1.0);
    if (a <= 12.0) return horner(s.v, 0.25 * a - 2.0);
    return horner(s.w, 24.0 / a - 1.0) / std::sqrt(a);
}
