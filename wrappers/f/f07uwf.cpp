// Complex triangular inverse, packed storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07uwf = qv::tri_desc::inverse_routine<qv_complex, qv::tri_desc::Storage::Packed>("F07UWF");
}  // namespace

extern "C" void f07uwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* diag, const int* n, qv_complex* ap, int* info, int uplo_len, int diag_len) {
    qv::trace_vendor<kF07uwf>(f07uwfn_, qv::vendor::ztptri, call_vendor, sorder, uplo, diag, n, ap, info, uplo_len, diag_len);
}

extern "C" void f07uwf_(const char* uplo, const char* diag, const int* n, qv_complex* ap, int* info, int, int) {
    f07uwft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, diag, n, ap, info, 1, 1);
}
