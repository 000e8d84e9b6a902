// Complex band LU factorisation: the vendor's ZGBTRF, every argument passed on unchanged.
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

extern "C" void f07brfn_(const int* m, const int* n, const int* kl, const int* ku, qv_complex* ab, const int* ldab, int* ipiv, int* info) {
    qv::vendor::zgbtrf(m, n, kl, ku, ab, ldab, ipiv, info);
}
