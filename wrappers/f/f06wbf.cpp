// Real triangular solve, triangle in rectangular full packed storage: entry,
// trace layer and the published name.
#include "f06_rfp_routines.hpp"
#include "qorvex/f06_rfp.h"

namespace {
constexpr auto kF06wbf = qv::rfp::solve_routine<double>("F06WBF");
}  // namespace

// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
extern "C" void f06wbft_(const int* call_vendor, const int* sorder, const char* transr, const char* side,
                         const char* uplo, const char* trans, const char* diag, const int* m, const int* n,
                         const double* alpha, const double* a, double* b, const int* ldb, int transr_len,
                         int side_len, int uplo_len, int trans_len, int diag_len) {
    qv::trace_vendor<kF06wbf>(f06wbfn_, qv::l3::own_export<dtfsm_>, call_vendor, sorder, transr, side, uplo, trans,
                              diag, m, n, alpha, a, b, ldb, transr_len, side_len, uplo_len, trans_len, diag_len);
}

extern "C" void f06wbf_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag,
                        const int* m, const int* n, const double* alpha, const double* a, double* b, const int* ldb,
                        int, int, int, int, int) {
    f06wbft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, side, uplo, trans, diag, m, n, alpha, a, b, ldb, 1, 1, 1,
             1, 1);
}

// The published name: the engine, untraced.
extern "C" void dtfsm_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag,
                       const int* m, const int* n, const double* alpha, const double* a, double* b, const int* ldb,
                       int, int, int, int, int) {
    f06wbfn_(transr, side, uplo, trans, diag, m, n, alpha, a, b, ldb, 1, 1, 1, 1, 1);
}
