// Gather and zero: x_i := y(indx_i), then y(indx_i) := +0, element by element,
// so a repeated position gives its value to the first occurrence only.
#include "qorvex/f06_real.h"

extern "C" void f06evfn_(const int* pnz, double* y, double* x, const int* indx) {
    for (int i = 0; i < *pnz; ++i) {
        double& yk = y[indx[i] - 1];
        x[i] = yk;
        yk = 0.0;
    }
}
