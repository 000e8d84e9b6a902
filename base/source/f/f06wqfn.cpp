// Complex Hermitian rank-k update, C in rectangular full packed storage (ZHFRK).
#include "f06_rfp_update.hpp"
#include "qorvex/f06_rfp.h"

extern "C" void f06wqfn_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
                         const double* alpha, const qv_complex* a, const int* lda, const double* beta, qv_complex* c,
                         int, int, int) {
    qv::rfp::rank_k_update<qv_complex>(transr, uplo, trans, *n, *k, *alpha, a, *lda, *beta, c, "F06WQF/ZHFRK ");
}
