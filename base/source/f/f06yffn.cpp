// Triangular matrix multiply (DTRMM).
#include "f06_l3_trmm.hpp"
#include "qorvex/f06_level3.h"

extern "C" void f06yffn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const double* alpha, const double* a, const int* lda, double* b,
                         const int* ldb, const char* name, int side_len, int uplo_len, int transa_len, int diag_len,
                         int name_len) {
    qv::l3::trmm<double>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, name, name_len);
}
