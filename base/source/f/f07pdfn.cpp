// Diagonal pivoting factorisation of a real symmetric matrix in
// packed storage.
#include "f/f07_sym_factor.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07pdfn_(const char* uplo, const int* n, double* ap, int* ipiv, int* info, int) {
    qv::sym::sptrf<double, false>(uplo, n, ap, ipiv, info);
}
