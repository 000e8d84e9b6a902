// Real band LU factorisation: the vendor's DGBTRF, every argument passed on unchanged.
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

extern "C" void f07bdfn_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab, int* ipiv, int* info) {
    qv::vendor::dgbtrf(m, n, kl, ku, ab, ldab, ipiv, info);
}
