// Symmetric rank-k update: entry and trace layer.
#include "f/f06_l3_vendor.hpp"
#include "f06_l3_routines.hpp"
#include "qorvex/f06_level3.h"
#include "qv/name.hpp"

namespace {
constexpr auto kF06ypf = qv::l3::rank_k_routine<double>("F06YPF");
}  // namespace

extern "C" void f06ypft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const int* n,
                         const int* k, const double* alpha, const double* a, const int* lda, const double* beta,
                         double* c, const int* ldc, const char* routine_name, int uplo_len, int trans_len,
                         int routine_name_len) {
    qv::trace_vendor<kF06ypf>(f06ypfn_, qv::vendor::dsyrk, call_vendor, sorder, uplo, trans, n, k, alpha, a, lda,
                              beta, c, ldc, routine_name, uplo_len, trans_len, routine_name_len);
}

extern "C" void f06ypf_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
                        const double* a, const int* lda, const double* beta, double* c, const int* ldc, int uplo_len,
                        int trans_len) {
    constexpr qv::Name name{"F06YPF/DSYRK"};
    f06ypft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, n, k, alpha, a, lda, beta, c, ldc, name.str, 1,
             1, name.len);
}
