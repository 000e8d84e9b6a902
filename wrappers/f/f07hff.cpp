// Equilibration factors, band storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07hff = qv::chol_desc::equilibrate_routine<double, qv::chol_desc::Storage::Band>("F07HFF");
constexpr auto kF07htf = qv::chol_desc::equilibrate_routine<std::complex<double>, qv::chol_desc::Storage::Band>("F07HTF");
}  // namespace

extern "C" {
void f07hfft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const double* ab, const int* ldab, double* s, double* scond, double* amax, int* info, int uplo_len) {
    qv::trace_vendor<kF07hff>(f07hffn_, qv::vendor::dpbequ, call_vendor, sorder, uplo, n, kd, ab, ldab, s, scond, amax, info, uplo_len);
}
void f07hff_(const char* uplo, const int* n, const int* kd, const double* ab, const int* ldab, double* s, double* scond, double* amax, int* info, int) {
    f07hfft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, kd, ab, ldab, s, scond, amax, info, 1);
}
void f07htft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const qv_complex* ab, const int* ldab, double* s, double* scond, double* amax, int* info, int uplo_len) {
    qv::trace_vendor<kF07htf>(f07htfn_, qv::vendor::zpbequ, call_vendor, sorder, uplo, n, kd, ab, ldab, s, scond, amax, info, uplo_len);
}
void f07htf_(const char* uplo, const int* n, const int* kd, const qv_complex* ab, const int* ldab, double* s, double* scond, double* amax, int* info, int) {
    f07htft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, kd, ab, ldab, s, scond, amax, info, 1);
}
}  // extern "C"
