// Hermitian rank-2k update (ZHER2K): complex alpha, real beta.
#include "f06_l3_syrk.hpp"
#include "qorvex/f06_level3.h"

using qv_cplx = std::complex<double>;

extern "C" void f06zrfn_(const char* uplo, const char* trans, const int* n, const int* k, const qv_cplx* alpha,
                         const qv_cplx* a, const int* lda, const qv_cplx* b, const int* ldb, const double* beta,
                         qv_cplx* c, const int* ldc, const char* name, int uplo_len, int trans_len, int name_len) {
    qv::l3::syr2k<qv_cplx, true>(uplo, trans, *n, *k, alpha, a, *lda, b, *ldb, beta, c, *ldc, name, name_len);
}
