// Complex triangular solve, full storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07tsf = qv::tri_desc::solve_routine<qv_complex, qv::tri_desc::Storage::Full>("F07TSF");
}  // namespace

extern "C" void f07tsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len) {
    qv::trace_vendor<kF07tsf>(f07tsfn_, qv::vendor::ztrtrs, call_vendor, sorder, uplo, trans, diag, n, nrhs, a, lda, b, ldb, info, uplo_len, trans_len, diag_len);
}

extern "C" void f07tsf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int, int, int) {
    f07tsft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, nrhs, a, lda, b, ldb, info, 1, 1, 1);
}
