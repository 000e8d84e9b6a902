// Equilibration factors, full storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07fff = qv::chol_desc::equilibrate_routine<double, qv::chol_desc::Storage::Full>("F07FFF");
constexpr auto kF07ftf = qv::chol_desc::equilibrate_routine<std::complex<double>, qv::chol_desc::Storage::Full>("F07FTF");
}  // namespace

extern "C" {
void f07ffft_(const qv_logical* call_vendor, const int* sorder, const int* n, const double* a, const int* lda, double* s, double* scond, double* amax, int* info) {
    qv::trace_vendor<kF07fff>(f07fffn_, qv::vendor::dpoequ, call_vendor, sorder, n, a, lda, s, scond, amax, info);
}
void f07fff_(const int* n, const double* a, const int* lda, double* s, double* scond, double* amax, int* info) {
    f07ffft_(&qv::kFalse, &qv::kSorderColumnMajor, n, a, lda, s, scond, amax, info);
}
void f07ftft_(const qv_logical* call_vendor, const int* sorder, const int* n, const qv_complex* a, const int* lda, double* s, double* scond, double* amax, int* info) {
    qv::trace_vendor<kF07ftf>(f07ftfn_, qv::vendor::zpoequ, call_vendor, sorder, n, a, lda, s, scond, amax, info);
}
void f07ftf_(const int* n, const qv_complex* a, const int* lda, double* s, double* scond, double* amax, int* info) {
    f07ftft_(&qv::kFalse, &qv::kSorderColumnMajor, n, a, lda, s, scond, amax, info);
}
}  // extern "C"
