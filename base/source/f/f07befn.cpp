// Real band solve with LU factors: the vendor's DGBTRS, every argument passed on unchanged.
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

extern "C" void f07befn_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const int* ipiv, double* b, const int* ldb, int* info, int) {
    qv::vendor::dgbtrs(trans, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info, 1);
}
