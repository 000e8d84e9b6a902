// LU factorisation of general matrices in double precision: the vendor's own
// factorisation does all the work (its published contract is what callers
// rely on: IPIV, INFO = -i for a bad argument, INFO = i for an exactly zero
// U(i, i) with the factorisation completed).
#include "qorvex.h"
#include "qv/vendor_lu.hpp"

extern "C" {

void f07adfn_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info) {
    qv::vendor::dgetrf(m, n, a, lda, ipiv, info);
}

void f07arfn_(const int* m, const int* n, qv_complex* a, const int* lda, int* ipiv, int* info) {
    qv::vendor::zgetrf(m, n, a, lda, ipiv, info);
}

}  // extern "C"
