// Complex Cholesky factorisation, band storage: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07hrf = qv::chol_desc::factor_routine<std::complex<double>, qv::chol_desc::Storage::Band>("F07HRF");
}  // namespace

extern "C" void f07hrft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab, int* info, int uplo_len) {
    qv::trace_vendor<kF07hrf>(f07hrfn_, qv::vendor::zpbtrf, call_vendor, sorder, uplo, n, kd, ab, ldab, info, uplo_len);
}

extern "C" void f07hrf_(const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab, int* info, int) {
    f07hrft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, kd, ab, ldab, info, 1);
}
