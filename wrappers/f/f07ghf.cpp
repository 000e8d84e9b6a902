// Refinement, packed storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07ghf = qv::chol_desc::refine_routine<double, qv::chol_desc::Storage::Packed>("F07GHF");
constexpr auto kF07gvf = qv::chol_desc::refine_routine<std::complex<double>, qv::chol_desc::Storage::Packed>("F07GVF");
}  // namespace

extern "C" {
void f07ghft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07ghf>(f07ghfn_, qv::vendor::dpprfs, call_vendor, sorder, uplo, n, nrhs, ap, afp, b, ldb, x, ldx, ferr, berr, work, iwork, info, uplo_len);
}
void f07ghf_(const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    f07ghft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, afp, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1);
}
void f07gvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07gvf>(f07gvfn_, qv::vendor::zpprfs, call_vendor, sorder, uplo, n, nrhs, ap, afp, b, ldb, x, ldx, ferr, berr, work, rwork, info, uplo_len);
}
void f07gvf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    f07gvft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, afp, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}
}  // extern "C"
