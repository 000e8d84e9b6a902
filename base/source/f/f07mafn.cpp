// Simple driver: solves a real symmetric indefinite system in full storage by
// diagonal pivoting.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07mafn_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv,
                         double* b, const int* ldb, double* work, const int* lwork, int* info, int) {
    qv::sym::drv::simple_full<double, false>(uplo, *n, *nrhs, a, *lda, ipiv, b, *ldb, work, *lwork, info);
}
