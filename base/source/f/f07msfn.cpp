// Solution of A·X = B for a complex Hermitian matrix with its
// diagonal pivoting factorisation in full storage.
#include "f/f07_sym_solve.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07msfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const int* ipiv,
                         qv_complex* b, const int* ldb, int* info, int) {
    qv::sym::sytrs<cplx, true>(uplo, n, nrhs, a, lda, ipiv, b, ldb, info);
}
