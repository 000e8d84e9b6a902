// Real tridiagonal LU factorisation (DGTTRF).
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07cdfn_(const int* n, double* dl, double* d, double* du, double* du2, int* ipiv, int* info) {
    qv::band::tri_factor(*n, dl, d, du, du2, ipiv, info, "F07CDF/DGTTRF");
}
