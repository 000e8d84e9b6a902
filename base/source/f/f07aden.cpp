// Single-precision LU factorisation and solve, used by the mixed-precision
// drivers: blocked right-looking over the unblocked kernel, block size from
// the tuning table.
#include "f/f07_lu_single.hpp"
#include "qorvex.h"

extern "C" {

void f07aden_(const int* m, const int* n, float* a, const int* lda, int* ipiv, int* info) {
    qv::lu::blocked_lu(*m, *n, a, *lda, ipiv, info, "F07ADE/SGETRF", "F07ADEN", f07acxn_, f07acwn_);
}

void f07aren_(const int* m, const int* n, qv_complex_float* a, const int* lda, int* ipiv, int* info) {
    qv::lu::blocked_lu(*m, *n, a, *lda, ipiv, info, "F07ARE/CGETRF", "F07AREN", f07aqxn_, f07aqwm_);
}

void f07aeen_(const char* trans, const int* n, const int* nrhs, const float* a, const int* lda, const int* ipiv,
              float* b, const int* ldb, int* info, int /*trans_len*/) {
    qv::lu::single_solve(trans, *n, *nrhs, a, *lda, ipiv, b, *ldb, info, "F07AEE/SGETRS", f07acwn_);
}

void f07asen_(const char* trans, const int* n, const int* nrhs, const qv_complex_float* a, const int* lda,
              const int* ipiv, qv_complex_float* b, const int* ldb, int* info, int /*trans_len*/) {
    qv::lu::single_solve(trans, *n, *nrhs, a, *lda, ipiv, b, *ldb, info, "F07ASE/CGETRS", f07aqwm_);
}

}  // extern "C"
