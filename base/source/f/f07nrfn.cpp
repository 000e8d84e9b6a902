// Diagonal pivoting factorisation of a complex symmetric matrix in full
// storage: the blocked driver, the panel and the unblocked factorisation.
#include "f/f07_sym_factor.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07nrfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, qv_complex* work, const int* lwork,
                         int* info, int) {
    qv::sym::sytrf<cplx, false>(uplo, n, a, lda, ipiv, work, lwork, info);
}

extern "C" void f07nryn_(const char* uplo, const int* n, const int* nb, int* kb, qv_complex* a, const int* lda, int* ipiv,
                         qv_complex* w, const int* ldw, int* info, int) {
    qv::sym::lasyf<cplx, false>(uplo, n, nb, kb, a, lda, ipiv, w, ldw, info);
}

extern "C" void f07nrzn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, int* info, int) {
    qv::sym::sytf2<cplx, false>(uplo, n, a, lda, ipiv, info);
}
