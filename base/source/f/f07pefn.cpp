// Solution of A·X = B for a real symmetric matrix with its
// diagonal pivoting factorisation in packed storage.
#include "f/f07_sym_solve.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07pefn_(const char* uplo, const int* n, const int* nrhs, const double* ap, const int* ipiv, double* b,
                         const int* ldb, int* info, int) {
    qv::sym::sptrs<double, false>(uplo, n, nrhs, ap, ipiv, b, ldb, info);
}
