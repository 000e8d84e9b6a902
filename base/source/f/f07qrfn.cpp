// Diagonal pivoting factorisation of a complex symmetric matrix in
// packed storage.
#include "f/f07_sym_factor.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07qrfn_(const char* uplo, const int* n, qv_complex* ap, int* ipiv, int* info, int) {
    qv::sym::sptrf<cplx, false>(uplo, n, ap, ipiv, info);
}
