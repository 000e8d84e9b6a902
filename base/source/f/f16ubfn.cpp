// Norm of a complex band matrix (element magnitudes are moduli).
#include "f16_band_norm.hpp"
#include "qorvex/f06_complex.h"

extern "C" double f16ubfn_(const int* inorm, const int* m, const int* n, const int* kl, const int* ku,
                           const std::complex<double>* ab, const int* ldab, int* iflag) {
    return qv::f16::band_norm("F16UBF", *inorm, *m, *n, *kl, *ku, ab, *ldab, iflag);
}
