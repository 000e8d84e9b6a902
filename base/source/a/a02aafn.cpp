// Principal square root of x = XR + i XI: s = sqrt((|x| + |XR|) / 2), the
// other part XI / (2s). Halving before the modulus keeps |x| finite for
// every finite x.
#include <cmath>

#include "qorvex/services.h"

extern "C" void a02aafn_(const double* xr, const double* xi, double* yr, double* yi) {
    const double x = std::fabs(*xr), im = *xi;
    double s;
    if (x > 1.0) {
        const double hx = x * 0.5, hi = im * 0.5;
        s = std::sqrt(a02abfn_(&hx, &hi) + hx);
    } else {
        s = std::sqrt(a02abfn_(&x, &im) + x) * 0.7071067811865476;   // 1/sqrt(2)
    }
    // A zero XI is passed on with its sign and without dividing (s may be 0).
    const double t = im == 0.0 ? im : im / (s + s);
    if (*xr >= 0.0) {
        *yr = s;
        *yi = t;
    } else if (t >= 0.0) {   // XR < 0 or NaN: the root lies on the side of XI
        *yr = t;
        *yi = s;
    } else {
        *yr = -t;
        *yi = -s;
    }
}
