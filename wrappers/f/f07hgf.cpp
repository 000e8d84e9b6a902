// Condition estimate, band storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07hgf = qv::chol_desc::condition_routine<double, qv::chol_desc::Storage::Band>("F07HGF");
constexpr auto kF07huf = qv::chol_desc::condition_routine<std::complex<double>, qv::chol_desc::Storage::Band>("F07HUF");
}  // namespace

extern "C" {
void f07hgft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const double* ab, const int* ldab, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07hgf>(f07hgfn_, qv::vendor::dpbcon, call_vendor, sorder, uplo, n, kd, ab, ldab, anorm, rcond, work, iwork, info, uplo_len);
}
void f07hgf_(const char* uplo, const int* n, const int* kd, const double* ab, const int* ldab, const double* anorm, double* rcond, double* work, int* iwork, int* info, int) {
    f07hgft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, kd, ab, ldab, anorm, rcond, work, iwork, info, 1);
}
void f07huft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const qv_complex* ab, const int* ldab, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07huf>(f07hufn_, qv::vendor::zpbcon, call_vendor, sorder, uplo, n, kd, ab, ldab, anorm, rcond, work, rwork, info, uplo_len);
}
void f07huf_(const char* uplo, const int* n, const int* kd, const qv_complex* ab, const int* ldab, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int) {
    f07huft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, kd, ab, ldab, anorm, rcond, work, rwork, info, 1);
}
}  // extern "C"
