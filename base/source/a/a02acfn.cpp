// z = x / y by Smith's method, with both operands brought into a safe range
// by powers of two first; the scale is undone on the result last.
#include <cmath>

#include "qorvex/services.h"

namespace {
constexpr double kBig = 5.6177910464447366e306;    // (2 - 2^-52) * 2^1018
constexpr double kSmall = 4.008336720017946e-292;  // 2^-968
constexpr double kDown = 0.0625;                   // 2^-4, undone by 16
constexpr double kUp = 8.112963841460668e31;       // 2^106
constexpr double kUpInv = 1.232595164407831e-32;   // 2^-106
}  // namespace

extern "C" void a02acfn_(const double* pxr, const double* pxi, const double* pyr, const double* pyi, double* zr,
                         double* zi) {
    double xr = *pxr, xi = *pxi, yr = *pyr, yi = *pyi;
    double f = 1.0;

    const double axr = std::fabs(xr), axi = std::fabs(xi);
    const double m = (axi > axr || std::isnan(axr)) ? axi : axr;
    if (m > kBig) {
        xr *= kDown;
        xi *= kDown;
        f = 16.0;
    } else if (m < kSmall) {
        xr *= kUp;
        xi *= kUp;
        f = kUpInv;
    }

    const double ayr = std::fabs(yr), ayi = std::fabs(yi);
    const double n = (ayi > ayr || std::isnan(ayr)) ? ayi : ayr;
    if (n > kBig) {
        yr *= kDown;
        yi *= kDown;
        f *= kDown;
    } else if (n < kSmall) {
        yr *= kUp;
        yi *= kUp;
        f *= kUp;
    }

    if (std::fabs(yr) > std::fabs(yi)) {
        const double r = yi / yr, d = yi * r + yr, rd = 1.0 / d;
        *zr = ((xi * r + xr) * rd) * f;
        *zi = ((xi - xr * r) * rd) * f;
    } else {
        const double r = yr / yi, d = yr * r + yi, rd = 1.0 / d;
        *zr = ((xr * r + xi) * rd) * f;
        *zi = ((xi * r - xr) * rd) * f;
    }
}
