// Refinement, full storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07fhf = qv::chol_desc::refine_routine<double, qv::chol_desc::Storage::Full>("F07FHF");
constexpr auto kF07fvf = qv::chol_desc::refine_routine<std::complex<double>, qv::chol_desc::Storage::Full>("F07FVF");
}  // namespace

extern "C" {
void f07fhft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const double* af, const int* ldaf, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07fhf>(f07fhfn_, qv::vendor::dporfs, call_vendor, sorder, uplo, n, nrhs, a, lda, af, ldaf, b, ldb, x, ldx, ferr, berr, work, iwork, info, uplo_len);
}
void f07fhf_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const double* af, const int* ldaf, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    f07fhft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, af, ldaf, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1);
}
void f07fvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07fvf>(f07fvfn_, qv::vendor::zporfs, call_vendor, sorder, uplo, n, nrhs, a, lda, af, ldaf, b, ldb, x, ldx, ferr, berr, work, rwork, info, uplo_len);
}
void f07fvf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    f07fvft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, af, ldaf, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}
}  // extern "C"
