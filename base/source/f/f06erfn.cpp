#include <cstdint>

#include "qorvex/f06_real.h"

// Sparse dot product sum x_i * y(indx_i), one accumulator in element order.
extern "C" double f06erfn_(const int* pnz, const double* x, const int* indx, const double* y) {
    double s = 0.0;
    for (int i = 0; i < *pnz; ++i) s = s + x[i] * y[indx[i] - 1];
    return s;
}
