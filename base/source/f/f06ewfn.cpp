// Scatter y(indx_i) := x_i; the last of repeated positions wins.
#include "qorvex/f06_real.h"

extern "C" void f06ewfn_(const int* pnz, const double* x, const int* indx, double* y) {
    for (int i = 0; i < *pnz; ++i) y[indx[i] - 1] = x[i];
}
