// Real triangular condition estimate, band storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07vgf = qv::tri_desc::condition_routine<double, qv::tri_desc::Storage::Band>("F07VGF");
}  // namespace

extern "C" void f07vgft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const int* kd, const double* ab, const int* ldab, double* rcond, double* work, int* iwork, int* info, int norm_len, int uplo_len, int diag_len) {
    qv::trace_vendor<kF07vgf>(f07vgfn_, qv::vendor::dtbcon, call_vendor, sorder, norm, uplo, diag, n, kd, ab, ldab, rcond, work, iwork, info, norm_len, uplo_len, diag_len);
}

extern "C" void f07vgf_(const char* norm, const char* uplo, const char* diag, const int* n, const int* kd, const double* ab, const int* ldab, double* rcond, double* work, int* iwork, int* info, int, int, int) {
    f07vgft_(&qv::kFalse, &qv::kSorderColumnMajor, norm, uplo, diag, n, kd, ab, ldab, rcond, work, iwork, info, 1, 1, 1);
}
