// Real triangular inverse, full storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07tjf = qv::tri_desc::inverse_routine<double, qv::tri_desc::Storage::Full>("F07TJF");
}  // namespace

extern "C" void f07tjft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* diag, const int* n, double* a, const int* lda, int* info, int uplo_len, int diag_len) {
    qv::trace_vendor<kF07tjf>(f07tjfn_, qv::vendor::dtrtri, call_vendor, sorder, uplo, diag, n, a, lda, info, uplo_len, diag_len);
}

extern "C" void f07tjf_(const char* uplo, const char* diag, const int* n, double* a, const int* lda, int* info, int, int) {
    f07tjft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, diag, n, a, lda, info, 1, 1);
}
