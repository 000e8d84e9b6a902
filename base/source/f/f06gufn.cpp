#include <complex>

#include "qorvex/f06_real.h"

extern "C" void f06gufn_(const int* pnz, const std::complex<double>* y, std::complex<double>* x, const int* indx) {
    for (int i = 0; i < *pnz; ++i) x[i] = y[indx[i] - 1];
}
