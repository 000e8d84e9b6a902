// Inverse of a real symmetric matrix from its diagonal pivoting
// factorisation in full storage.
#include "f/f07_sym_inverse.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07mjfn_(const char* uplo, const int* n, double* a, const int* lda, const int* ipiv, double* work,
                         int* info, int) {
    qv::sym::sytri<double, false>(uplo, n, a, lda, ipiv, work, info);
}
