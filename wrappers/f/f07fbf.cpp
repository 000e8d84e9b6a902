// Expert drivers, full storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "f06_l3_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07fbf = qv::chol_desc::expert_routine<double, qv::chol_desc::Storage::Full>("F07FBF");
constexpr auto kF07fpf = qv::chol_desc::expert_routine<std::complex<double>, qv::chol_desc::Storage::Full>("F07FPF");
}  // namespace

extern "C" {
void f07fbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* af, const int* ldaf, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len, int equed_len) {
    qv::trace_vendor<kF07fbf>(f07fbfn_, qv::l3::own_export<dposvx_>, call_vendor, sorder, fact, uplo, n, nrhs, a, lda, af, ldaf, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, iwork, info, fact_len, uplo_len, equed_len);
}
void f07fbf_(const char* fact, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* af, const int* ldaf, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int, int, int) {
    f07fbft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, uplo, n, nrhs, a, lda, af, ldaf, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, iwork, info, 1, 1, 1);
}
void f07fpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len, int equed_len) {
    qv::trace_vendor<kF07fpf>(f07fpfn_, qv::l3::own_export<zposvx_>, call_vendor, sorder, fact, uplo, n, nrhs, a, lda, af, ldaf, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info, fact_len, uplo_len, equed_len);
}
void f07fpf_(const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int, int, int) {
    f07fpft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, uplo, n, nrhs, a, lda, af, ldaf, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info, 1, 1, 1);
}
}  // extern "C"

// The published names: the engines, untraced.
extern "C" void dposvx_(const char* fact, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* af, const int* ldaf, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int, int, int) { f07fbfn_(fact, uplo, n, nrhs, a, lda, af, ldaf, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, iwork, info, 1, 1, 1); }
extern "C" void zposvx_(const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int, int, int) { f07fpfn_(fact, uplo, n, nrhs, a, lda, af, ldaf, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info, 1, 1, 1); }
