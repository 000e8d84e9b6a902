// Refinement, band storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07hhf = qv::chol_desc::refine_routine<double, qv::chol_desc::Storage::Band>("F07HHF");
constexpr auto kF07hvf = qv::chol_desc::refine_routine<std::complex<double>, qv::chol_desc::Storage::Band>("F07HVF");
}  // namespace

extern "C" {
void f07hhft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07hhf>(f07hhfn_, qv::vendor::dpbrfs, call_vendor, sorder, uplo, n, kd, nrhs, ab, ldab, afb, ldafb, b, ldb, x, ldx, ferr, berr, work, iwork, info, uplo_len);
}
void f07hhf_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    f07hhft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, kd, nrhs, ab, ldab, afb, ldafb, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1);
}
void f07hvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* afb, const int* ldafb, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07hvf>(f07hvfn_, qv::vendor::zpbrfs, call_vendor, sorder, uplo, n, kd, nrhs, ab, ldab, afb, ldafb, b, ldb, x, ldx, ferr, berr, work, rwork, info, uplo_len);
}
void f07hvf_(const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* afb, const int* ldafb, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    f07hvft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, kd, nrhs, ab, ldab, afb, ldafb, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}
}  // extern "C"
