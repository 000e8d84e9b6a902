#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// M := R*M*R' for the symmetric (x y; y z) and R = (c s; -s c), with the
// products grouped as the callers expect them.
extern "C" void f06bhfn_(double* px, double* py, double* pz, const double* pc, const double* ps) {
    const double c = *pc, s = *ps;
    if (s == 0.0 && c == 1.0) return;
    const double x = *px, y = *py, z = *pz;
    const double u = c * x + s * y;
    const double v = c * y + s * z;
    *px = c * u + s * v;
    *py = c * v - s * u;
    *pz = c * (c * z - s * y) - s * (c * y - s * x);
}
