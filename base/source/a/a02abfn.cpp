// |x| without overflow or harmful underflow: big * sqrt(1 + (small/big)^2).
#include <cmath>

#include "qorvex/services.h"

extern "C" double a02abfn_(const double* xr, const double* xi) {
    double big = std::fabs(*xr), small = std::fabs(*xi);
    if (small > big) {
        const double t = big;
        big = small;
        small = t;
    }
    if (small == 0.0) return big;
    const double ratio = small / big;
    return big * std::sqrt(1.0 + ratio * ratio);
}
