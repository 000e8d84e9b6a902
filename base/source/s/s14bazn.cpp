// Temme's uniform expansion of the incomplete gamma ratios for large shape
// near the transition x = a: Q (kind 0) or P (kind nonzero).
#include <cmath>

#include "qorvex/s.h"
#include "s/s15_erf.hpp"

extern "C" double s14bazn_(const double* pa, const double* px, const int* kind, const double* tol,
                           const double* lnsm) {
    constexpr double kSqrt2Pi = 2.5066282746310007;
    const double a = *pa, x = *px;
    const double s = *kind == 0 ? 1.0 : -1.0;
    const double mu = (x - a) / a;
    double y = a * s14baxn_(&mu);
    if (y < 0.0) y = 0.0;
    double g = std::sqrt(y);
    double eta = std::sqrt(2.0 * y / a);
    if (a > x) {
        g = -g;
        eta = -eta;
    }
    const double sg = s * g;
    const double u = s15adfn_(&sg);
    if (-y < *lnsm) return u / 2.0;
    return u / 2.0 + s * std::exp(-y) * s14bayn_(&eta, pa, tol) / (std::sqrt(a) * kSqrt2Pi);
}
