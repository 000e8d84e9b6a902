// Complex triangular condition estimate, full storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07tuf = qv::tri_desc::condition_routine<qv_complex, qv::tri_desc::Storage::Full>("F07TUF");
}  // namespace

extern "C" void f07tuft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* a, const int* lda, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len, int uplo_len, int diag_len) {
    qv::trace_vendor<kF07tuf>(f07tufn_, qv::vendor::ztrcon, call_vendor, sorder, norm, uplo, diag, n, a, lda, rcond, work, rwork, info, norm_len, uplo_len, diag_len);
}

extern "C" void f07tuf_(const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* a, const int* lda, double* rcond, qv_complex* work, double* rwork, int* info, int, int, int) {
    f07tuft_(&qv::kFalse, &qv::kSorderColumnMajor, norm, uplo, diag, n, a, lda, rcond, work, rwork, info, 1, 1, 1);
}
