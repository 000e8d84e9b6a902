// Complex tridiagonal LU factorisation (ZGTTRF), pivots by |Re| + |Im|.
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07crfn_(const int* n, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* du2, int* ipiv, int* info) {
    qv::band::tri_factor(*n, dl, d, du, du2, ipiv, info, "F07CRF/ZGTTRF");
}
