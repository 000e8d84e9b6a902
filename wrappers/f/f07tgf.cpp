// Real triangular condition estimate, full storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07tgf = qv::tri_desc::condition_routine<double, qv::tri_desc::Storage::Full>("F07TGF");
}  // namespace

extern "C" void f07tgft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const double* a, const int* lda, double* rcond, double* work, int* iwork, int* info, int norm_len, int uplo_len, int diag_len) {
    qv::trace_vendor<kF07tgf>(f07tgfn_, qv::vendor::dtrcon, call_vendor, sorder, norm, uplo, diag, n, a, lda, rcond, work, iwork, info, norm_len, uplo_len, diag_len);
}

extern "C" void f07tgf_(const char* norm, const char* uplo, const char* diag, const int* n, const double* a, const int* lda, double* rcond, double* work, int* iwork, int* info, int, int, int) {
    f07tgft_(&qv::kFalse, &qv::kSorderColumnMajor, norm, uplo, diag, n, a, lda, rcond, work, iwork, info, 1, 1, 1);
}
