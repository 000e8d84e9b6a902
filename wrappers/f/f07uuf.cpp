// Complex triangular condition estimate, packed storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07uuf = qv::tri_desc::condition_routine<qv_complex, qv::tri_desc::Storage::Packed>("F07UUF");
}  // namespace

extern "C" void f07uuft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* ap, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len, int uplo_len, int diag_len) {
    qv::trace_vendor<kF07uuf>(f07uufn_, qv::vendor::ztpcon, call_vendor, sorder, norm, uplo, diag, n, ap, rcond, work, rwork, info, norm_len, uplo_len, diag_len);
}

extern "C" void f07uuf_(const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* ap, double* rcond, qv_complex* work, double* rwork, int* info, int, int, int) {
    f07uuft_(&qv::kFalse, &qv::kSorderColumnMajor, norm, uplo, diag, n, ap, rcond, work, rwork, info, 1, 1, 1);
}
