#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

namespace {

constexpr double kGam = 4096.0;
constexpr double kGamSq = 16777216.0;
constexpr double kLow = 5.9604645e-8;   // lower rescaling threshold, a shade above 2^-24

void zero_all(double* d1, double* d2, double* x1, double* param) {
    *d1 = 0.0;
    *d2 = 0.0;
    *x1 = 0.0;
    param[0] = -1.0;
    param[1] = param[2] = param[3] = param[4] = 0.0;
}

// Make all four entries of H explicit before a rescaling step changes them.
void make_full(double& flag, double& h11, double& h21, double& h12, double& h22) {
    if (flag == 0.0) {
        h11 = 1.0;
        h22 = 1.0;
        flag = -1.0;
    } else if (flag == 1.0) {
        h21 = -1.0;
        h12 = 1.0;
        flag = -1.0;
    }
}

}  // namespace

// Modified (square-root free) Givens rotation: H such that the second
// component of H*(sqrt(d1) x1, sqrt(d2) x2) vanishes, with the scale factors
// kept in range by exact powers of 4096. The rescaling loops stop at an
// infinite scale factor, which no power of two can bring back into range.
extern "C" void f06abfn_(double* d1, double* d2, double* x1, const double* px2, double* param) {
    if (*d1 < 0.0) return zero_all(d1, d2, x1, param);
    const double x2 = *px2;
    const double p2 = *d2 * x2;
    if (p2 == 0.0) {
        param[0] = -2.0;
        return;
    }
    const double p1 = *d1 * *x1;
    const double q2 = p2 * x2;
    const double q1 = p1 * *x1;
    double flag, h11 = 0.0, h21 = 0.0, h12 = 0.0, h22 = 0.0;
    if (std::fabs(q1) > std::fabs(q2)) {
        h21 = -x2 / *x1;
        h12 = p2 / p1;
        const double u = 1.0 - h12 * h21;
        if (u <= 0.0) return zero_all(d1, d2, x1, param);
        flag = 0.0;
        *d1 = *d1 / u;
        *d2 = *d2 / u;
        *x1 = *x1 * u;
    } else {
        if (q2 < 0.0) return zero_all(d1, d2, x1, param);
        h11 = p1 / p2;
        h22 = *x1 / x2;
        const double u = 1.0 + h11 * h22;
        flag = 1.0;
        const double old_d1 = *d1;
        *d1 = *d2 / u;
        *d2 = old_d1 / u;
        *x1 = x2 * u;
    }
    while (*d1 != 0.0 && std::isfinite(*d1) && (*d1 <= kLow || *d1 >= kGamSq)) {
        make_full(flag, h11, h21, h12, h22);
        if (*d1 <= kLow) {
            *d1 = *d1 * kGamSq;
            *x1 = *x1 / kGam;
            h11 = h11 / kGam;
            h12 = h12 / kGam;
        } else {
            *d1 = *d1 / kGamSq;
            *x1 = *x1 * kGam;
            h11 = h11 * kGam;
            h12 = h12 * kGam;
        }
    }
    while (*d2 != 0.0 && std::isfinite(*d2) && (std::fabs(*d2) <= kLow || std::fabs(*d2) >= kGamSq)) {
        make_full(flag, h11, h21, h12, h22);
        if (std::fabs(*d2) <= kLow) {
            *d2 = *d2 * kGamSq;
            h21 = h21 / kGam;
            h22 = h22 / kGam;
        } else {
            *d2 = *d2 / kGamSq;
            h21 = h21 * kGam;
            h22 = h22 * kGam;
        }
    }
    if (flag < 0.0) {
        param[1] = h11;
        param[2] = h21;
        param[3] = h12;
        param[4] = h22;
    } else if (flag == 0.0) {
        param[2] = h21;
        param[3] = h12;
    } else {
        param[1] = h11;
        param[4] = h22;
    }
    param[0] = flag;
}
