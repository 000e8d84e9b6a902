// Condition estimation from LU factors, double and single precision.
#include "f/f07_lu_drv.hpp"
#include "qorvex/f07_lu.h"

extern "C" {

void f07agfn_(const char* norm, const int* n, const double* a, const int* lda, const double* anorm, double* rcond,
              double* work, int* iwork, int* info, int) {
    qv::lu::drv::lu_condition(norm, *n, a, *lda, *anorm, rcond, work, iwork, info, "F07AGF/DGECON");
}

void f07aufn_(const char* norm, const int* n, const qv_complex* a, const int* lda, const double* anorm,
              double* rcond, qv_complex* work, double* rwork, int* info, int) {
    qv::lu::drv::lu_condition(norm, *n, a, *lda, *anorm, rcond, work, rwork, info, "F07AUF/ZGECON");
}

void f07agen_(const char* norm, const int* n, const float* a, const int* lda, const float* anorm, float* rcond,
              float* work, int* iwork, int* info, int) {
    qv::lu::drv::lu_condition(norm, *n, a, *lda, *anorm, rcond, work, iwork, info, "F07AGE/SGECON");
}

void f07auen_(const char* norm, const int* n, const qv_complex_float* a, const int* lda, const float* anorm,
              float* rcond, qv_complex_float* work, float* rwork, int* info, int) {
    qv::lu::drv::lu_condition(norm, *n, a, *lda, *anorm, rcond, work, rwork, info, "F07AUE/CGECON");
}

}  // extern "C"
