// Complex Cholesky factorisation, packed storage: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07grf = qv::chol_desc::factor_routine<std::complex<double>, qv::chol_desc::Storage::Packed>("F07GRF");
}  // namespace

extern "C" void f07grft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* ap, int* info, int uplo_len) {
    qv::trace_vendor<kF07grf>(f07grfn_, qv::vendor::zpptrf, call_vendor, sorder, uplo, n, ap, info, uplo_len);
}

extern "C" void f07grf_(const char* uplo, const int* n, qv_complex* ap, int* info, int) {
    f07grft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, info, 1);
}
