// Simple drivers: factorise A, then solve A X = B with the factors.
#include "f/f07_lu_drv.hpp"
#include "qorvex/f07_lu.h"

extern "C" {

void f07aafn_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
              int* info) {
    qv::lu::drv::simple_solve(*n, *nrhs, a, *lda, ipiv, b, *ldb, info, "F07AAF/DGESV ");
}

void f07anfn_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b,
              const int* ldb, int* info) {
    qv::lu::drv::simple_solve(*n, *nrhs, a, *lda, ipiv, b, *ldb, info, "F07ANF/ZGESV ");
}

}  // extern "C"
