// The triangular solve's inner kernel: diagonal blocks of 32.
#include "f06_l3_trsm.hpp"
#include "qorvex/f06_level3.h"

extern "C" void f06yjzn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const double* alpha, const double* a, const int* lda, double* b,
                         const int* ldb, double* work, const int* lwork, int side_len, int uplo_len, int transa_len,
                         int diag_len) {
    qv::l3::trsm_kernel<double>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, work, *lwork);
}
