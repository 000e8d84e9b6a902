// Real tridiagonal simple driver (DGTSV): elimination and back substitution in place.
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07cafn_(const int* n, const int* nrhs, double* dl, double* d, double* du, double* b, const int* ldb, int* info) {
    qv::band::tri_driver(*n, *nrhs, dl, d, du, b, *ldb, info, "F07CAF/DGTSV ");
}
