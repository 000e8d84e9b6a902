// Complex triangular condition estimate, band storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07vuf = qv::tri_desc::condition_routine<qv_complex, qv::tri_desc::Storage::Band>("F07VUF");
}  // namespace

extern "C" void f07vuft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const int* kd, const qv_complex* ab, const int* ldab, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len, int uplo_len, int diag_len) {
    qv::trace_vendor<kF07vuf>(f07vufn_, qv::vendor::ztbcon, call_vendor, sorder, norm, uplo, diag, n, kd, ab, ldab, rcond, work, rwork, info, norm_len, uplo_len, diag_len);
}

extern "C" void f07vuf_(const char* norm, const char* uplo, const char* diag, const int* n, const int* kd, const qv_complex* ab, const int* ldab, double* rcond, qv_complex* work, double* rwork, int* info, int, int, int) {
    f07vuft_(&qv::kFalse, &qv::kSorderColumnMajor, norm, uplo, diag, n, kd, ab, ldab, rcond, work, rwork, info, 1, 1, 1);
}
