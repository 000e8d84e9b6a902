// Complex sparse operations on (re, im) pairs, with the groupings of the
// real arithmetic spelled out (no complex multiply from the library, whose
// rounding and NaN handling differ).
#pragma once
#include <complex>

namespace qv::f06 {

using cplx = std::complex<double>;

template <bool Conj> cplx sparse_zdot(int nz, const cplx* x, const int* indx, const cplx* y) {
    double re = 0.0, im = 0.0;
    for (int i = 0; i < nz; ++i) {
        const double xr = x[i].real(), xi = x[i].imag();
        const cplx& yk = y[indx[i] - 1];
        const double yr = yk.real(), yi = yk.imag();
        if constexpr (Conj) {
            re = re + (xr * yr + xi * yi);
            im = im + (xr * yi - xi * yr);
        } else {
            re = re + (xr * yr - xi * yi);
            im = im + (xr * yi + xi * yr);
        }
    }
    return {re, im};
}

}  // namespace qv::f06
