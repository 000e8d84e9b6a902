// Real band simple driver (DGBSV): factorise, then solve when no pivot is zero.
#include "f/f07_band_general.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07bafn_(const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, int* ipiv, double* b, const int* ldb, int* info) {
    qv::band::band_driver(*n, *kl, *ku, *nrhs, ab, *ldab, ipiv, b, *ldb, info, "F07BAF/DGBSV ");
}
