#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

using qv::f06::kBig;
using qv::f06::kSafmin;

// A/B without overflow: a quotient that would overflow becomes +-H (and
// FAIL), one that would underflow becomes 0 (no FAIL).
extern "C" double f06blfn_(const double* pa, const double* pb, int* fail) {
    const double a = *pa, b = *pb;
    if (a == 0.0) {
        *fail = b == 0.0;
        return 0.0;
    }
    if (b == 0.0) {
        *fail = 1;
        return std::copysign(kBig, a);
    }
    const double absa = std::fabs(a), absb = std::fabs(b);
    if (absb >= 1.0) {
        *fail = 0;
        return absa < absb * kSafmin ? 0.0 : a / b;
    }
    if (absa <= absb * kBig) {
        *fail = 0;
        return a / b;
    }
    *fail = 1;
    return ((a < 0.0 && b > 0.0) || (b < 0.0 && a > 0.0)) ? -kBig : kBig;
}
