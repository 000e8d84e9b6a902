// Expert drivers, band storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07hbf = qv::chol_desc::expert_routine<double, qv::chol_desc::Storage::Band>("F07HBF");
constexpr auto kF07hpf = qv::chol_desc::expert_routine<std::complex<double>, qv::chol_desc::Storage::Band>("F07HPF");
}  // namespace

extern "C" {
void f07hbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* afb, const int* ldafb, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len, int equed_len) {
    qv::trace_vendor<kF07hbf>(f07hbfn_, qv::vendor::dpbsvx, call_vendor, sorder, fact, uplo, n, kd, nrhs, ab, ldab, afb, ldafb, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, iwork, info, fact_len, uplo_len, equed_len);
}
void f07hbf_(const char* fact, const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* afb, const int* ldafb, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int, int, int) {
    f07hbft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, uplo, n, kd, nrhs, ab, ldab, afb, ldafb, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, iwork, info, 1, 1, 1);
}
void f07hpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* afb, const int* ldafb, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len, int equed_len) {
    qv::trace_vendor<kF07hpf>(f07hpfn_, qv::vendor::zpbsvx, call_vendor, sorder, fact, uplo, n, kd, nrhs, ab, ldab, afb, ldafb, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info, fact_len, uplo_len, equed_len);
}
void f07hpf_(const char* fact, const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* afb, const int* ldafb, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int, int, int) {
    f07hpft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, uplo, n, kd, nrhs, ab, ldab, afb, ldafb, equed, s, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info, 1, 1, 1);
}
}  // extern "C"
