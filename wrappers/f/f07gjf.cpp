// Inverse from a Cholesky factor, packed storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07gjf = qv::chol_desc::factor_routine<double, qv::chol_desc::Storage::Packed>("F07GJF");
constexpr auto kF07gwf = qv::chol_desc::factor_routine<std::complex<double>, qv::chol_desc::Storage::Packed>("F07GWF");
}  // namespace

extern "C" {
void f07gjft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* ap, int* info, int uplo_len) {
    qv::trace_vendor<kF07gjf>(f07gjfn_, qv::vendor::dpptri, call_vendor, sorder, uplo, n, ap, info, uplo_len);
}
void f07gjf_(const char* uplo, const int* n, double* ap, int* info, int) {
    f07gjft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, info, 1);
}
void f07gwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* ap, int* info, int uplo_len) {
    qv::trace_vendor<kF07gwf>(f07gwfn_, qv::vendor::zpptri, call_vendor, sorder, uplo, n, ap, info, uplo_len);
}
void f07gwf_(const char* uplo, const int* n, qv_complex* ap, int* info, int) {
    f07gwft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, info, 1);
}
}  // extern "C"
