// Complex sparse operations, each term formed as the dense dot products
// form theirs (f06_cplx_dot.hpp).
#pragma once
#include <complex>

#include "f06_cplx_dot.hpp"

namespace qv::f06 {

using cplx = std::complex<double>;

template <bool Conj> cplx sparse_zdot(int nz, const cplx* x, const int* indx, const cplx* y) {
    double re = 0.0, im = 0.0;
    for (int i = 0; i < nz; ++i) qv::f06c::dot_term<Conj>(re, im, x[i], y[indx[i] - 1]);
    return {re, im};
}

}  // namespace qv::f06
