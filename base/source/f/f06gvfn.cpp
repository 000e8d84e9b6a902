#include <complex>

#include "qorvex/f06_real.h"

// Gather and zero; a repeated position gives its value to the first occurrence.
extern "C" void f06gvfn_(const int* pnz, std::complex<double>* y, std::complex<double>* x, const int* indx) {
    for (int i = 0; i < *pnz; ++i) {
        std::complex<double>& yk = y[indx[i] - 1];
        x[i] = yk;
        yk = {0.0, 0.0};
    }
}
