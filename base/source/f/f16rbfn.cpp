// Norm of a real band matrix.
#include "f16_band_norm.hpp"
#include "qorvex/f06_complex.h"

extern "C" double f16rbfn_(const int* inorm, const int* m, const int* n, const int* kl, const int* ku,
                           const double* ab, const int* ldab, int* iflag) {
    return qv::f16::band_norm("F16RBF", *inorm, *m, *n, *kl, *ku, ab, *ldab, iflag);
}
