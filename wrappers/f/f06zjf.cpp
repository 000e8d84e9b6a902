// Complex triangular solve with several right-hand sides: entry and trace layer.
#include "f06_l3_routines.hpp"
#include "qorvex/f06_level3.h"
#include "qv/name.hpp"

namespace {
constexpr auto kF06zjf = qv::l3::triangular_routine<qv_complex>("F06ZJF");
}  // namespace

// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
extern "C" void f06zjft_(const int* call_vendor, const int* sorder, const char* side, const char* uplo,
                         const char* transa, const char* diag, const int* m, const int* n, const qv_complex* alpha,
                         const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, const char* routine_name,
                         int side_len, int uplo_len, int transa_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06zjf>(f06zjfn_, qv::l3::own_export<ztrsm_>, call_vendor, sorder, side, uplo, transa, diag, m, n,
                              alpha, a, lda, b, ldb, routine_name, side_len, uplo_len, transa_len, diag_len,
                              routine_name_len);
}

extern "C" void f06zjf_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                        const int* n, const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b,
                        const int* ldb, int side_len, int uplo_len, int transa_len, int diag_len) {
    constexpr qv::Name name{"F06ZJF/ZTRSM"};
    f06zjft_(&qv::kFalse, &qv::kSorderColumnMajor, side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb,
             name.str, 1, 1, 1, 1, name.len);
}

// The published name: the engine, untraced.
extern "C" void ztrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                       const int* n, const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b,
                       const int* ldb, int side_len, int uplo_len, int transa_len, int diag_len) {
    constexpr qv::Name name{"F06ZJF/ZTRSM"};
    f06zjfn_(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, name.str, 1, 1, 1, 1, name.len);
}
