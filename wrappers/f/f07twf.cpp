// Complex triangular inverse, full storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07twf = qv::tri_desc::inverse_routine<qv_complex, qv::tri_desc::Storage::Full>("F07TWF");
}  // namespace

extern "C" void f07twft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* diag, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len, int diag_len) {
    qv::trace_vendor<kF07twf>(f07twfn_, qv::vendor::ztrtri, call_vendor, sorder, uplo, diag, n, a, lda, info, uplo_len, diag_len);
}

extern "C" void f07twf_(const char* uplo, const char* diag, const int* n, qv_complex* a, const int* lda, int* info, int, int) {
    f07twft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, diag, n, a, lda, info, 1, 1);
}
