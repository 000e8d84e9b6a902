// Iterative refinement with error bounds: the engines hand their work to the
// vendor's routines; f07ahzn and f07avzn are this library's own kernels.
#include "f/f07_lu_drv.hpp"
#include "qorvex/f07_lu.h"
#include "qv/vendor_lu.hpp"

extern "C" {

void f07ahfn_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const double* af,
              const int* ldaf, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx,
              double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    qv::vendor::dgerfs(trans, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1);
}

void f07avfn_(const char* trans, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
              const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb,
              qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info,
              int) {
    qv::vendor::zgerfs(trans, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}

void f07ahzn_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const double* af,
              const int* ldaf, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx,
              double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    qv::lu::drv::refine(trans, *n, *nrhs, a, *lda, af, *ldaf, ipiv, b, *ldb, x, *ldx, ferr, berr, work, iwork, info,
                        "F07AHF/DGERFS");
}

void f07avzn_(const char* trans, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
              const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb,
              qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info,
              int) {
    qv::lu::drv::refine(trans, *n, *nrhs, a, *lda, af, *ldaf, ipiv, b, *ldb, x, *ldx, ferr, berr, work, rwork, info,
                        "F07AVF/ZGERFS");
}

}  // extern "C"
