// Simple driver: solves a complex symmetric indefinite system in full storage by
// diagonal pivoting.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07nnfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv,
                         qv_complex* b, const int* ldb, qv_complex* work, const int* lwork, int* info, int) {
    qv::sym::drv::simple_full<cplx, false>(uplo, *n, *nrhs, a, *lda, ipiv, b, *ldb, work, *lwork, info);
}
