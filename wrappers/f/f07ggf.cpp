// Condition estimate, packed storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07ggf = qv::chol_desc::condition_routine<double, qv::chol_desc::Storage::Packed>("F07GGF");
constexpr auto kF07guf = qv::chol_desc::condition_routine<std::complex<double>, qv::chol_desc::Storage::Packed>("F07GUF");
}  // namespace

extern "C" {
void f07ggft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* ap, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07ggf>(f07ggfn_, qv::vendor::dppcon, call_vendor, sorder, uplo, n, ap, anorm, rcond, work, iwork, info, uplo_len);
}
void f07ggf_(const char* uplo, const int* n, const double* ap, const double* anorm, double* rcond, double* work, int* iwork, int* info, int) {
    f07ggft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, anorm, rcond, work, iwork, info, 1);
}
void f07guft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* ap, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07guf>(f07gufn_, qv::vendor::zppcon, call_vendor, sorder, uplo, n, ap, anorm, rcond, work, rwork, info, uplo_len);
}
void f07guf_(const char* uplo, const int* n, const qv_complex* ap, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int) {
    f07guft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, anorm, rcond, work, rwork, info, 1);
}
}  // extern "C"
