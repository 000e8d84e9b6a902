// Complex general matrix multiply (ZGEMM) and its single-precision twin (CGEMM).
#include "f06_l3_gemm.hpp"
#include "qorvex/f06_level3.h"

using qv_cplx = std::complex<double>;
using qv_cplxf = std::complex<float>;

extern "C" void f06zafn_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
                         const qv_cplx* alpha, const qv_cplx* a, const int* lda, const qv_cplx* b, const int* ldb,
                         const qv_cplx* beta, qv_cplx* c, const int* ldc, const char* name, int transa_len,
                         int transb_len, int name_len) {
    qv::l3::gemm_engine<qv_cplx>(transa, transb, *m, *n, *k, alpha, a, *lda, b, *ldb, beta, c, *ldc, name, name_len,
                                 qv::l3::cgemm_product);
}

extern "C" void f06zaen_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
                         const qv_cplxf* alpha, const qv_cplxf* a, const int* lda, const qv_cplxf* b, const int* ldb,
                         const qv_cplxf* beta, qv_cplxf* c, const int* ldc, const char* name, int transa_len,
                         int transb_len, int name_len) {
    qv::l3::gemm_engine<qv_cplxf>(transa, transb, *m, *n, *k, alpha, a, *lda, b, *ldb, beta, c, *ldc, name,
                                  name_len, qv::l3::cgemm_plain<qv_cplxf>);
}
