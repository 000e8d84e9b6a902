// Condition estimate, full storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07fgf = qv::chol_desc::condition_routine<double, qv::chol_desc::Storage::Full>("F07FGF");
constexpr auto kF07fuf = qv::chol_desc::condition_routine<std::complex<double>, qv::chol_desc::Storage::Full>("F07FUF");
}  // namespace

extern "C" {
void f07fgft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* a, const int* lda, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07fgf>(f07fgfn_, qv::vendor::dpocon, call_vendor, sorder, uplo, n, a, lda, anorm, rcond, work, iwork, info, uplo_len);
}
void f07fgf_(const char* uplo, const int* n, const double* a, const int* lda, const double* anorm, double* rcond, double* work, int* iwork, int* info, int) {
    f07fgft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, anorm, rcond, work, iwork, info, 1);
}
void f07fuft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* a, const int* lda, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07fuf>(f07fufn_, qv::vendor::zpocon, call_vendor, sorder, uplo, n, a, lda, anorm, rcond, work, rwork, info, uplo_len);
}
void f07fuf_(const char* uplo, const int* n, const qv_complex* a, const int* lda, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int) {
    f07fuft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, anorm, rcond, work, rwork, info, 1);
}
}  // extern "C"
