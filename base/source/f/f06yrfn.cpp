// Symmetric rank-2k update (DSYR2K).
#include "f06_l3_syrk.hpp"
#include "qorvex/f06_level3.h"

extern "C" void f06yrfn_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
                         const double* a, const int* lda, const double* b, const int* ldb, const double* beta,
                         double* c, const int* ldc, const char* name, int uplo_len, int trans_len, int name_len) {
    qv::l3::syr2k<double>(uplo, trans, *n, *k, alpha, a, *lda, b, *ldb, beta, c, *ldc, name, name_len);
}
