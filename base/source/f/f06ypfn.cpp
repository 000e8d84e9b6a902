// Symmetric rank-k update (DSYRK) and its single-precision twin (SSYRK).
#include "f06_l3_syrk.hpp"
#include "qorvex/f06_level3.h"

extern "C" void f06ypfn_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
                         const double* a, const int* lda, const double* beta, double* c, const int* ldc,
                         const char* name, int uplo_len, int trans_len, int name_len) {
    qv::l3::syrk<double>(uplo, trans, *n, *k, alpha, a, *lda, beta, c, *ldc, name, name_len);
}

extern "C" void f06ypen_(const char* uplo, const char* trans, const int* n, const int* k, const float* alpha,
                         const float* a, const int* lda, const float* beta, float* c, const int* ldc,
                         const char* name, int uplo_len, int trans_len, int name_len) {
    qv::l3::syrk<float>(uplo, trans, *n, *k, alpha, a, *lda, beta, c, *ldc, name, name_len);
}
