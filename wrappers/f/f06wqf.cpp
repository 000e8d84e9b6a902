// Complex Hermitian rank-k update, C in rectangular full packed storage: entry,
// trace layer and the published name.
#include "f06_rfp_routines.hpp"
#include "qorvex/f06_rfp.h"

namespace {
constexpr auto kF06wqf = qv::rfp::rank_k_routine<qv_complex>("F06WQF");
}  // namespace

// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
extern "C" void f06wqft_(const int* call_vendor, const int* sorder, const char* transr, const char* uplo,
                         const char* trans, const int* n, const int* k, const double* alpha, const qv_complex* a,
                         const int* lda, const double* beta, qv_complex* c, int transr_len, int uplo_len, int trans_len) {
    qv::trace_vendor<kF06wqf>(f06wqfn_, qv::l3::own_export<zhfrk_>, call_vendor, sorder, transr, uplo, trans, n, k,
                              alpha, a, lda, beta, c, transr_len, uplo_len, trans_len);
}

extern "C" void f06wqf_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
                        const double* alpha, const qv_complex* a, const int* lda, const double* beta, qv_complex* c, int, int,
                        int) {
    f06wqft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, trans, n, k, alpha, a, lda, beta, c, 1, 1, 1);
}

// The published name: the engine, untraced.
extern "C" void zhfrk_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
                       const double* alpha, const qv_complex* a, const int* lda, const double* beta, qv_complex* c, int, int,
                       int) {
    f06wqfn_(transr, uplo, trans, n, k, alpha, a, lda, beta, c, 1, 1, 1);
}
