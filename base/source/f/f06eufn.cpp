// Gather x_i := y(indx_i).
#include "qorvex/f06_real.h"

extern "C" void f06eufn_(const int* pnz, const double* y, double* x, const int* indx) {
    for (int i = 0; i < *pnz; ++i) x[i] = y[indx[i] - 1];
}
