// The correction series of Temme's uniform expansion of the incomplete gamma
// ratios, at eta, for shape a.
#include <array>
#include <cmath>

#include "qorvex/s.h"
#include "s/s14ba_sets.hpp"

extern "C" double s14bayn_(const double* peta, const double* pa, const double* ptol) {
    const auto& d = qv::s14::kTemme;
    const double eta = *peta, a = *pa, tol = *ptol;
    constexpr int n = static_cast<int>(qv::s14::kTemme.size());
    std::array<double, n> beta;
    beta[n - 1] = d[n - 1];
    beta[n - 2] = d[n - 2];
    for (int k = n - 3; k >= 0; --k) beta[k] = d[k] + (k + 2) * beta[k + 2] / a;
    double s = beta[0], power = 1.0;
    for (int k = 1; k < n; ++k) {
        power = power * eta;
        const double term = beta[k] * power;
        s = s + term;
        if (std::fabs(term / s) < tol) break;
    }
    return s / (1.0 + beta[1] / a);
}
