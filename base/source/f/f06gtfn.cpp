#include <complex>

#include "qorvex/f06_real.h"

// y(indx_i) := a*x_i + y(indx_i); nothing happens when both parts of a are 0.
extern "C" void f06gtfn_(const int* pnz, const std::complex<double>* pa, const std::complex<double>* x,
                         const int* indx, std::complex<double>* y) {
    const double ar = pa->real(), ai = pa->imag();
    if (*pnz <= 0 || (ar == 0.0 && ai == 0.0)) return;
    for (int i = 0; i < *pnz; ++i) {
        const double xr = x[i].real(), xi = x[i].imag();
        std::complex<double>& yk = y[indx[i] - 1];
        yk = {(xr * ar - xi * ai) + yk.real(), (ar * xi + ai * xr) + yk.imag()};
    }
}
