// Real symmetric rank-k update, C in rectangular full packed storage (DSFRK).
#include "f06_rfp_update.hpp"
#include "qorvex/f06_rfp.h"

extern "C" void f06wcfn_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
                         const double* alpha, const double* a, const int* lda, const double* beta, double* c, int, int,
                         int) {
    qv::rfp::rank_k_update<double>(transr, uplo, trans, *n, *k, *alpha, a, *lda, *beta, c, "F06WCF/DSFRK ");
}
