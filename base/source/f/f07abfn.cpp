// Expert drivers: equilibration, factorisation, pivot growth, condition
// estimate, solve, refinement with error bounds, unscaling.
#include "f/f07_lu_drv.hpp"
#include "qorvex/f07_lu.h"

extern "C" {

void f07abfn_(const char* fact, const char* trans, const int* n, const int* nrhs, double* a, const int* lda,
              double* af, const int* ldaf, int* ipiv, char* equed, double* r, double* c, double* b, const int* ldb,
              double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork,
              int* info, int, int, int) {
    qv::lu::drv::expert_solve(fact, trans, *n, *nrhs, a, *lda, af, *ldaf, ipiv, equed, r, c, b, *ldb, x, *ldx, rcond,
                              ferr, berr, work, iwork, info, "F07ABF/DGESVX");
}

void f07apfn_(const char* fact, const char* trans, const int* n, const int* nrhs, qv_complex* a, const int* lda,
              qv_complex* af, const int* ldaf, int* ipiv, char* equed, double* r, double* c, qv_complex* b,
              const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr,
              qv_complex* work, double* rwork, int* info, int, int, int) {
    qv::lu::drv::expert_solve(fact, trans, *n, *nrhs, a, *lda, af, *ldaf, ipiv, equed, r, c, b, *ldb, x, *ldx, rcond,
                              ferr, berr, work, rwork, info, "F07APF/ZGESVX");
}

}  // extern "C"
