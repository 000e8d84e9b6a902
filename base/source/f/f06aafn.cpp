#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// Plane rotation with C*a + S*b = r, -S*a + C*b = 0. B returns z, from which
// a caller can rebuild (C, S): |z| < 1 is S, z = 1 is C = 0, else C = 1/z.
extern "C" void f06aafn_(double* pa, double* pb, double* c, double* s) {
    const double a = *pa, b = *pb;
    if (b == 0.0) {
        *c = 1.0;
        *s = 0.0;
        *pb = 0.0;
        return;
    }
    const double rho = f06bnfn_(pa, pb);
    const bool a_larger = std::fabs(a) > std::fabs(b);
    const double r = std::copysign(rho, a_larger ? a : b);
    double z;
    *c = a / r;
    if (a_larger) {
        *s = b / r;
        z = *s;
    } else if (*c == 0.0) {
        *s = 1.0;
        z = 1.0;
    } else {
        *s = b / r;
        z = 1.0 / *c;
    }
    *pa = r;
    *pb = z;
}
