// Inverse from a Cholesky factor, full storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07fjf = qv::chol_desc::factor_routine<double, qv::chol_desc::Storage::Full>("F07FJF");
constexpr auto kF07fwf = qv::chol_desc::factor_routine<std::complex<double>, qv::chol_desc::Storage::Full>("F07FWF");
}  // namespace

extern "C" {
void f07fjft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len) {
    qv::trace_vendor<kF07fjf>(f07fjfn_, qv::vendor::dpotri, call_vendor, sorder, uplo, n, a, lda, info, uplo_len);
}
void f07fjf_(const char* uplo, const int* n, double* a, const int* lda, int* info, int) {
    f07fjft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, info, 1);
}
void f07fwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len) {
    qv::trace_vendor<kF07fwf>(f07fwfn_, qv::vendor::zpotri, call_vendor, sorder, uplo, n, a, lda, info, uplo_len);
}
void f07fwf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int) {
    f07fwft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, info, 1);
}
}  // extern "C"
