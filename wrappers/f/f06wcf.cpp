// Real symmetric rank-k update, C in rectangular full packed storage: entry,
// trace layer and the published name.
#include "f06_rfp_routines.hpp"
#include "qorvex/f06_rfp.h"

namespace {
constexpr auto kF06wcf = qv::rfp::rank_k_routine<double>("F06WCF");
}  // namespace

// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
extern "C" void f06wcft_(const int* call_vendor, const int* sorder, const char* transr, const char* uplo,
                         const char* trans, const int* n, const int* k, const double* alpha, const double* a,
                         const int* lda, const double* beta, double* c, int transr_len, int uplo_len, int trans_len) {
    qv::trace_vendor<kF06wcf>(f06wcfn_, qv::l3::own_export<dsfrk_>, call_vendor, sorder, transr, uplo, trans, n, k,
                              alpha, a, lda, beta, c, transr_len, uplo_len, trans_len);
}

extern "C" void f06wcf_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
                        const double* alpha, const double* a, const int* lda, const double* beta, double* c, int, int,
                        int) {
    f06wcft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, trans, n, k, alpha, a, lda, beta, c, 1, 1, 1);
}

// The published name: the engine, untraced.
extern "C" void dsfrk_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
                       const double* alpha, const double* a, const int* lda, const double* beta, double* c, int, int,
                       int) {
    f06wcfn_(transr, uplo, trans, n, k, alpha, a, lda, beta, c, 1, 1, 1);
}
