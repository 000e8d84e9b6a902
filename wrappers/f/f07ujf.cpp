// Real triangular inverse, packed storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07ujf = qv::tri_desc::inverse_routine<double, qv::tri_desc::Storage::Packed>("F07UJF");
}  // namespace

extern "C" void f07ujft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* diag, const int* n, double* ap, int* info, int uplo_len, int diag_len) {
    qv::trace_vendor<kF07ujf>(f07ujfn_, qv::vendor::dtptri, call_vendor, sorder, uplo, diag, n, ap, info, uplo_len, diag_len);
}

extern "C" void f07ujf_(const char* uplo, const char* diag, const int* n, double* ap, int* info, int, int) {
    f07ujft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, diag, n, ap, info, 1, 1);
}
