// Rotation of the pairs (x_i, y(indx_i)); y is written first, so a repeated
// position is rotated again from its already rotated value.
#include "qorvex/f06_real.h"

extern "C" void f06exfn_(const int* pnz, double* x, const int* indx, double* y, const double* pc,
                         const double* ps) {
    const double c = *pc, s = *ps;
    if (*pnz <= 0 || (c == 1.0 && s == 0.0)) return;
    for (int i = 0; i < *pnz; ++i) {
        double& yk = y[indx[i] - 1];
        const double t = x[i], w = yk;
        yk = w * c - t * s;
        x[i] = c * t + s * w;
    }
}
