#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// Rotation that annihilates b against a; the tangent b/a replaces b so the
// caller can keep the rotation where the element was.
extern "C" void f06bafn_(double* pa, double* pb, double* c, double* s) {
    const double a = *pa, b = *pb;
    if (b == 0.0) {
        *c = 1.0;
        *s = 0.0;
        return;
    }
    int fail = 0;
    const double t = f06blfn_(pb, pa, &fail);
    if (fail) {
        *c = 0.0;
        *s = std::copysign(1.0, t);
    } else {
        f06bcfn_(&t, c, s);
    }
    *pa = *c * a + *s * b;
    *pb = t;
}
