// Diagonal pivoting factorisation of a complex Hermitian matrix in full
// storage: the blocked driver, the panel and the unblocked factorisation.
#include "f/f07_sym_factor.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07mrfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, qv_complex* work, const int* lwork,
                         int* info, int) {
    qv::sym::sytrf<cplx, true>(uplo, n, a, lda, ipiv, work, lwork, info);
}

extern "C" void f07mryn_(const char* uplo, const int* n, const int* nb, int* kb, qv_complex* a, const int* lda, int* ipiv,
                         qv_complex* w, const int* ldw, int* info, int) {
    qv::sym::lasyf<cplx, true>(uplo, n, nb, kb, a, lda, ipiv, w, ldw, info);
}

extern "C" void f07mrzn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, int* info, int) {
    qv::sym::sytf2<cplx, true>(uplo, n, a, lda, ipiv, info);
}
