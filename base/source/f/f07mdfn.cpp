// Diagonal pivoting factorisation of a real symmetric matrix in full
// storage: the blocked driver, the panel and the unblocked factorisation.
#include "f/f07_sym_factor.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07mdfn_(const char* uplo, const int* n, double* a, const int* lda, int* ipiv, double* work, const int* lwork,
                         int* info, int) {
    qv::sym::sytrf<double, false>(uplo, n, a, lda, ipiv, work, lwork, info);
}

extern "C" void f07mdyn_(const char* uplo, const int* n, const int* nb, int* kb, double* a, const int* lda, int* ipiv,
                         double* w, const int* ldw, int* info, int) {
    qv::sym::lasyf<double, false>(uplo, n, nb, kb, a, lda, ipiv, w, ldw, info);
}

extern "C" void f07mdzn_(const char* uplo, const int* n, double* a, const int* lda, int* ipiv, int* info, int) {
    qv::sym::sytf2<double, false>(uplo, n, a, lda, ipiv, info);
}
