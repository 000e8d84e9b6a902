// Triangular solve with several right-hand sides: entry and trace layer.
#include "f/f06_l3_vendor.hpp"
#include "f06_l3_routines.hpp"
#include "qorvex/f06_level3.h"
#include "qv/name.hpp"

namespace {
constexpr auto kF06yjf = qv::l3::triangular_routine<double>("F06YJF");
}  // namespace

// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
extern "C" void f06yjft_(const int* call_vendor, const int* sorder, const char* side, const char* uplo,
                         const char* transa, const char* diag, const int* m, const int* n, const double* alpha,
                         const double* a, const int* lda, double* b, const int* ldb, const char* routine_name,
                         int side_len, int uplo_len, int transa_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06yjf>(f06yjfn_, qv::l3::own_export<dtrsm_>, call_vendor, sorder, side, uplo, transa, diag, m, n,
                              alpha, a, lda, b, ldb, routine_name, side_len, uplo_len, transa_len, diag_len,
                              routine_name_len);
}

extern "C" void f06yjf_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                        const int* n, const double* alpha, const double* a, const int* lda, double* b, const int* ldb,
                        int side_len, int uplo_len, int transa_len, int diag_len) {
    constexpr qv::Name name{"F06YJF/DTRSM"};
    f06yjft_(&qv::kFalse, &qv::kSorderColumnMajor, side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb,
             name.str, 1, 1, 1, 1, name.len);
}

// The published name: the engine, untraced.
extern "C" void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                       const int* n, const double* alpha, const double* a, const int* lda, double* b, const int* ldb,
                       int side_len, int uplo_len, int transa_len, int diag_len) {
    constexpr qv::Name name{"F06YJF/DTRSM"};
    f06yjfn_(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, name.str, 1, 1, 1, 1, name.len);
}
