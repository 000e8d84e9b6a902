// Hermitian rank-k update, real alpha and beta: entry and trace layer.
#include "f06_l3_routines.hpp"
#include "qorvex/f06_level3.h"
#include "qv/name.hpp"
#include "qv/vendor_level3.hpp"

namespace {
constexpr auto kF06zpf = qv::l3::rank_k_routine<qv_complex, double>("F06ZPF");
}  // namespace

extern "C" void f06zpft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const int* n,
                         const int* k, const double* alpha, const qv_complex* a, const int* lda, const double* beta,
                         qv_complex* c, const int* ldc, const char* routine_name, int uplo_len, int trans_len,
                         int routine_name_len) {
    qv::trace_vendor<kF06zpf>(f06zpfn_, qv::vendor::zherk, call_vendor, sorder, uplo, trans, n, k, alpha, a, lda,
                              beta, c, ldc, routine_name, uplo_len, trans_len, routine_name_len);
}

extern "C" void f06zpf_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
                        const qv_complex* a, const int* lda, const double* beta, qv_complex* c, const int* ldc,
                        int uplo_len, int trans_len) {
    constexpr qv::Name name{"F06ZPF/ZHERK"};
    f06zpft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, n, k, alpha, a, lda, beta, c, ldc, name.str, 1,
             1, name.len);
}
