#include "f06_real_sparse_cplx.hpp"
#include "qorvex/f06_real.h"

// sum conj(x_i) * y(indx_i).
extern "C" std::complex<double> f06gsfn_(const int* nz, const std::complex<double>* x, const int* indx,
                                         const std::complex<double>* y) {
    return qv::f06::sparse_zdot<true>(*nz, x, indx, y);
}
