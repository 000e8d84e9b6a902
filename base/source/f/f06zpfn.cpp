// Hermitian rank-k update (ZHERK) and its single-precision twin (CHERK).
#include "f06_l3_syrk.hpp"
#include "qorvex/f06_level3.h"

using qv_cplx = std::complex<double>;
using qv_cplxf = std::complex<float>;

extern "C" void f06zpfn_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
                         const qv_cplx* a, const int* lda, const double* beta, qv_cplx* c, const int* ldc,
                         const char* name, int uplo_len, int trans_len, int name_len) {
    qv::l3::syrk<qv_cplx, true>(uplo, trans, *n, *k, alpha, a, *lda, beta, c, *ldc, name, name_len);
}

extern "C" void f06zpen_(const char* uplo, const char* trans, const int* n, const int* k, const float* alpha,
                         const qv_cplxf* a, const int* lda, const float* beta, qv_cplxf* c, const int* ldc,
                         const char* name, int uplo_len, int trans_len, int name_len) {
    qv::l3::syrk<qv_cplxf, true>(uplo, trans, *n, *k, alpha, a, *lda, beta, c, *ldc, name, name_len);
}
