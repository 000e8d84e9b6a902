// Inverse from LU factors, with a workspace query.
#include "f/f07_lu_drv.hpp"
#include "qorvex/f07_lu.h"
#include "qorvex/f07_tri.h"

extern "C" {

void f07ajfn_(const int* n, double* a, const int* lda, const int* ipiv, double* work, const int* lwork, int* info) {
    qv::lu::drv::invert(*n, a, *lda, ipiv, work, *lwork, info, "F07AJF/DGETRI", "F07AJFN", f07tjfn_);
}

void f07awfn_(const int* n, qv_complex* a, const int* lda, const int* ipiv, qv_complex* work, const int* lwork,
              int* info) {
    qv::lu::drv::invert(*n, a, *lda, ipiv, work, *lwork, info, "F07AWF/ZGETRI", "F07AWFN", f07twfn_);
}

}  // extern "C"
