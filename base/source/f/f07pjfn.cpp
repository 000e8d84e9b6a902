// Inverse of a real symmetric matrix from its diagonal pivoting
// factorisation in packed storage.
#include "f/f07_sym_inverse.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07pjfn_(const char* uplo, const int* n, double* ap, const int* ipiv, double* work, int* info, int) {
    qv::sym::sptri<double, false>(uplo, n, ap, ipiv, work, info);
}
