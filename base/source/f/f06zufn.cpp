// Complex symmetric rank-k update (ZSYRK).
#include "f06_l3_syrk.hpp"
#include "qorvex/f06_level3.h"

using qv_cplx = std::complex<double>;

extern "C" void f06zufn_(const char* uplo, const char* trans, const int* n, const int* k, const qv_cplx* alpha,
                         const qv_cplx* a, const int* lda, const qv_cplx* beta, qv_cplx* c, const int* ldc,
                         const char* name, int uplo_len, int trans_len, int name_len) {
    qv::l3::syrk<qv_cplx, false>(uplo, trans, *n, *k, alpha, a, *lda, beta, c, *ldc, name, name_len);
}
