// Complex triangular solve, triangle in rectangular full packed storage: entry,
// trace layer and the published name.
#include "f06_rfp_routines.hpp"
#include "qorvex/f06_rfp.h"

namespace {
constexpr auto kF06wpf = qv::rfp::solve_routine<qv_complex>("F06WPF");
}  // namespace

// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
extern "C" void f06wpft_(const int* call_vendor, const int* sorder, const char* transr, const char* side,
                         const char* uplo, const char* trans, const char* diag, const int* m, const int* n,
                         const qv_complex* alpha, const qv_complex* a, qv_complex* b, const int* ldb, int transr_len,
                         int side_len, int uplo_len, int trans_len, int diag_len) {
    qv::trace_vendor<kF06wpf>(f06wpfn_, qv::l3::own_export<ztfsm_>, call_vendor, sorder, transr, side, uplo, trans,
                              diag, m, n, alpha, a, b, ldb, transr_len, side_len, uplo_len, trans_len, diag_len);
}

extern "C" void f06wpf_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag,
                        const int* m, const int* n, const qv_complex* alpha, const qv_complex* a, qv_complex* b, const int* ldb,
                        int, int, int, int, int) {
    f06wpft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, side, uplo, trans, diag, m, n, alpha, a, b, ldb, 1, 1, 1,
             1, 1);
}

// The published name: the engine, untraced.
extern "C" void ztfsm_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag,
                       const int* m, const int* n, const qv_complex* alpha, const qv_complex* a, qv_complex* b, const int* ldb,
                       int, int, int, int, int) {
    f06wpfn_(transr, side, uplo, trans, diag, m, n, alpha, a, b, ldb, 1, 1, 1, 1, 1);
}
