#include <complex>

#include "qorvex/f06_real.h"

extern "C" void f06gwfn_(const int* pnz, const std::complex<double>* x, const int* indx, std::complex<double>* y) {
    for (int i = 0; i < *pnz; ++i) y[indx[i] - 1] = x[i];
}
