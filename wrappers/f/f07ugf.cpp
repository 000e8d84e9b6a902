// Real triangular condition estimate, packed storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07ugf = qv::tri_desc::condition_routine<double, qv::tri_desc::Storage::Packed>("F07UGF");
}  // namespace

extern "C" void f07ugft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const double* ap, double* rcond, double* work, int* iwork, int* info, int norm_len, int uplo_len, int diag_len) {
    qv::trace_vendor<kF07ugf>(f07ugfn_, qv::vendor::dtpcon, call_vendor, sorder, norm, uplo, diag, n, ap, rcond, work, iwork, info, norm_len, uplo_len, diag_len);
}

extern "C" void f07ugf_(const char* norm, const char* uplo, const char* diag, const int* n, const double* ap, double* rcond, double* work, int* iwork, int* info, int, int, int) {
    f07ugft_(&qv::kFalse, &qv::kSorderColumnMajor, norm, uplo, diag, n, ap, rcond, work, iwork, info, 1, 1, 1);
}
