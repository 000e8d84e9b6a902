// Solution of A·X = B for a real symmetric matrix with its
// diagonal pivoting factorisation in full storage.
#include "f/f07_sym_solve.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07mefn_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv,
                         double* b, const int* ldb, int* info, int) {
    qv::sym::sytrs<double, false>(uplo, n, nrhs, a, lda, ipiv, b, ldb, info);
}
