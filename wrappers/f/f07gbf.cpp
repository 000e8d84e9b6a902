// Expert drivers, packed storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07gbf = qv::chol_desc::expert_routine<double, qv::chol_desc::Storage::Packed>("F07GBF");
constexpr auto kF07gpf = qv::chol_desc::expert_routine<std::complex<double>, qv::chol_desc::Storage::Packed>("F07GPF");
}  // namespace

extern "C" {
void f07gbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, double* ap, double* afp, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len, int equed_len) {
    qv::trace_vendor<kF07gbf>(f07gbfn_, qv::vendor::dppsvx, call_vendor, sorder, fact, uplo, n, nrhs, ap, afp, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, iwork, info, fact_len, uplo_len, equed_len);
}
void f07gbf_(const char* fact, const char* uplo, const int* n, const int* nrhs, double* ap, double* afp, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int, int, int) {
    f07gbft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, uplo, n, nrhs, ap, afp, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, iwork, info, 1, 1, 1);
}
void f07gpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* afp, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len, int equed_len) {
    qv::trace_vendor<kF07gpf>(f07gpfn_, qv::vendor::zppsvx, call_vendor, sorder, fact, uplo, n, nrhs, ap, afp, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info, fact_len, uplo_len, equed_len);
}
void f07gpf_(const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* afp, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int, int, int) {
    f07gpft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, uplo, n, nrhs, ap, afp, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info, 1, 1, 1);
}
}  // extern "C"
