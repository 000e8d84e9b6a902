// Complex band solve with LU factors: the vendor's ZGBTRS, every argument passed on unchanged.
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

extern "C" void f07bsfn_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const qv_complex* ab, const int* ldab, const int* ipiv, qv_complex* b, const int* ldb, int* info, int) {
    qv::vendor::zgbtrs(trans, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info, 1);
}
