// Refinement, tridiagonal, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07jhf = qv::chol_desc::tridiagonal_refine_routine<double>("F07JHF");
constexpr auto kF07jvf = qv::chol_desc::tridiagonal_refine_routine<std::complex<double>>("F07JVF");
}  // namespace

extern "C" {
void f07jhft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, const double* d, const double* e, const double* df, const double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* info) {
    qv::trace_vendor<kF07jhf>(f07jhfn_, qv::vendor::dptrfs, call_vendor, sorder, n, nrhs, d, e, df, ef, b, ldb, x, ldx, ferr, berr, work, info);
}
void f07jhf_(const int* n, const int* nrhs, const double* d, const double* e, const double* df, const double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* info) {
    f07jhft_(&qv::kFalse, &qv::kSorderColumnMajor, n, nrhs, d, e, df, ef, b, ldb, x, ldx, ferr, berr, work, info);
}
void f07jvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e, const double* df, const qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07jvf>(f07jvfn_, qv::vendor::zptrfs, call_vendor, sorder, uplo, n, nrhs, d, e, df, ef, b, ldb, x, ldx, ferr, berr, work, rwork, info, uplo_len);
}
void f07jvf_(const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e, const double* df, const qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    f07jvft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, d, e, df, ef, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}
}  // extern "C"
