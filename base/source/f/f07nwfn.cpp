// Inverse of a complex symmetric matrix from its diagonal pivoting
// factorisation in full storage.
#include "f/f07_sym_inverse.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07nwfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, const int* ipiv, qv_complex* work,
                         int* info, int) {
    qv::sym::sytri<cplx, false>(uplo, n, a, lda, ipiv, work, info);
}
