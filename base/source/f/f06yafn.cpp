// General matrix multiply (DGEMM) and its single-precision twin (SGEMM).
#include "f06_l3_gemm.hpp"
#include "qorvex/f06_level3.h"

extern "C" void f06yafn_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
                         const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
                         const double* beta, double* c, const int* ldc, const char* name, int transa_len,
                         int transb_len, int name_len) {
    qv::l3::gemm_engine<double>(transa, transb, *m, *n, *k, alpha, a, *lda, b, *ldb, beta, c, *ldc, name, name_len,
                                qv::l3::gemm_product);
}

extern "C" void f06yaen_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
                         const float* alpha, const float* a, const int* lda, const float* b, const int* ldb,
                         const float* beta, float* c, const int* ldc, const char* name, int transa_len,
                         int transb_len, int name_len) {
    qv::l3::gemm_engine<float>(transa, transb, *m, *n, *k, alpha, a, *lda, b, *ldb, beta, c, *ldc, name, name_len,
                               qv::l3::gemm_blocked_plain<float>);
}
