// Symmetric matrix multiply (DSYMM).
#include "f06_l3_symm.hpp"
#include "qorvex/f06_level3.h"

extern "C" void f06ycfn_(const char* side, const char* uplo, const int* m, const int* n, const double* alpha,
                         const double* a, const int* lda, const double* b, const int* ldb, const double* beta,
                         double* c, const int* ldc, const char* name, int side_len, int uplo_len, int name_len) {
    qv::l3::symm<double>(side, uplo, *m, *n, alpha, a, *lda, b, *ldb, beta, c, *ldc, name, name_len);
}
