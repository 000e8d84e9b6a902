// mu - ln(1 + mu) for -0.3 <= mu <= 0.4, as mu^2 times a polynomial: no
// logarithm, and no cancellation near mu = 0.
#include "qorvex/s.h"
#include "qv/sfun.hpp"
#include "s/s14ba_sets.hpp"

extern "C" double s14baxn_(const double* pmu) {
    const double mu = *pmu;
    const double r = mu > 0.0 ? qv::special::horner(qv::s14::kPhiPositive, 4.0 * mu - 1.0)
                              : qv::special::horner(qv::s14::kPhiNegative, 4.0 * mu + 1.0);
    return mu * mu * r;
}
