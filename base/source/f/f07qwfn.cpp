// Inverse of a complex symmetric matrix from its diagonal pivoting
// factorisation in packed storage.
#include "f/f07_sym_inverse.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07qwfn_(const char* uplo, const int* n, qv_complex* ap, const int* ipiv, qv_complex* work, int* info, int) {
    qv::sym::sptri<cplx, false>(uplo, n, ap, ipiv, work, info);
}
