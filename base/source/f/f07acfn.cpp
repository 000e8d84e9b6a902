// Mixed-precision drivers and their precision conversions.
#include "f/f07_lu_drv_mixed.hpp"
#include "qorvex/f07_lu.h"

extern "C" {

// The reporter's names are the 14-character texts these routines have
// always used (one character longer than the chapter's other names).
void f07acfn_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, const double* b, const int* ldb,
              double* x, const int* ldx, double* work, float* swork, int* iter, int* info) {
    qv::lu::drv::mixed_solve(*n, *nrhs, a, *lda, ipiv, b, *ldb, x, *ldx, work, swork, nullptr, iter, info,
                             "F07ACFN/DSGESV");
}

void f07aqfn_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, const qv_complex* b,
              const int* ldb, qv_complex* x, const int* ldx, qv_complex* work, qv_complex_float* swork,
              double* rwork, int* iter, int* info) {
    qv::lu::drv::mixed_solve(*n, *nrhs, a, *lda, ipiv, b, *ldb, x, *ldx, work, swork, rwork, iter, info,
                             "F07AQFN/ZCGESV");
}

void f07aczn_(const int* m, const int* n, const double* a, const int* lda, float* sa, const int* ldsa, int* info) {
    *info = qv::lu::drv::to_single(*m, *n, a, *lda, sa, *ldsa);
}

void f07acyn_(const int* m, const int* n, const float* sa, const int* ldsa, double* a, const int* lda, int* info) {
    *info = 0;
    qv::lu::drv::to_double(*m, *n, sa, *ldsa, a, *lda);
}

void f07aqzn_(const int* m, const int* n, const qv_complex* a, const int* lda, qv_complex_float* sa,
              const int* ldsa, int* info) {
    *info = qv::lu::drv::to_single(*m, *n, a, *lda, sa, *ldsa);
}

void f07aqyn_(const int* m, const int* n, const qv_complex_float* sa, const int* ldsa, qv_complex* a,
              const int* lda, int* info) {
    *info = 0;
    qv::lu::drv::to_double(*m, *n, sa, *ldsa, a, *lda);
}

}  // extern "C"
