// y(indx_i) := x_i * a + y(indx_i); a repeated position takes every term in turn.
#include "qorvex/f06_real.h"

extern "C" void f06etfn_(const int* pnz, const double* pa, const double* x, const int* indx, double* y) {
    const double a = *pa;
    if (*pnz <= 0 || a == 0.0) return;
    for (int i = 0; i < *pnz; ++i) {
        double& yk = y[indx[i] - 1];
        yk = x[i] * a + yk;
    }
}
