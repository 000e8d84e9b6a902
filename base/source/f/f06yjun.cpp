// The unblocked triangular solve (no workspace) and its single-precision twin.
#include "f06_l3_trsm.hpp"
#include "qorvex/f06_level3.h"

extern "C" void f06yjun_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const double* alpha, const double* a, const int* lda, double* b,
                         const int* ldb, const char* name, int side_len, int uplo_len, int transa_len, int diag_len,
                         int name_len) {
    qv::l3::trsm_unblocked<double>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, name, name_len);
}

extern "C" void f06yjen_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const float* alpha, const float* a, const int* lda, float* b, const int* ldb,
                         const char* name, int side_len, int uplo_len, int transa_len, int diag_len, int name_len) {
    qv::l3::trsm_unblocked<float>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, name, name_len);
}
