// Expert drivers, full storage (DSYSVX, ZHESVX, ZSYSVX): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07mbf = svx_routine<double, Storage::Full, false>("F07MBF");
constexpr auto kF07mpf = svx_routine<std::complex<double>, Storage::Full, true>("F07MPF");
constexpr auto kF07npf = svx_routine<std::complex<double>, Storage::Full, true>("F07NPF");
}  // namespace

extern "C" {
void f07mbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n,
              const int* nrhs, const double* a, const int* lda, double* af, const int* ldaf, int* ipiv, const double* b,
              const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work,
              const int* lwork, int* iwork, int* info, int fact_len, int uplo_len) {
    qv::trace_vendor<kF07mbf>(f07mbfn_, qv::vendor::dsysvx, call_vendor, sorder, fact, uplo, n, nrhs, a, lda, af, ldaf,
                              ipiv, b, ldb, x, ldx, rcond, ferr, berr, work, lwork, iwork, info, fact_len, uplo_len);
}
void f07mbf_(const char* fact, const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda,
             double* af, const int* ldaf, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx,
             double* rcond, double* ferr, double* berr, double* work, const int* lwork, int* iwork, int* info, int,
             int) {
    f07mbft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, uplo, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, rcond,
             ferr, berr, work, lwork, iwork, info, 1, 1);
}
void f07mpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n,
              const int* nrhs, const qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, int* ipiv,
              const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr,
              double* berr, qv_complex* work, const int* lwork, double* rwork, int* info, int fact_len, int uplo_len) {
    qv::trace_vendor<kF07mpf>(f07mpfn_, qv::vendor::zhesvx, call_vendor, sorder, fact, uplo, n, nrhs, a, lda, af, ldaf,
                              ipiv, b, ldb, x, ldx, rcond, ferr, berr, work, lwork, rwork, info, fact_len, uplo_len);
}
void f07mpf_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
             qv_complex* af, const int* ldaf, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x,
             const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, const int* lwork,
             double* rwork, int* info, int, int) {
    f07mpft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, uplo, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, rcond,
             ferr, berr, work, lwork, rwork, info, 1, 1);
}
void f07npft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n,
              const int* nrhs, const qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, int* ipiv,
              const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr,
              double* berr, qv_complex* work, const int* lwork, double* rwork, int* info, int fact_len, int uplo_len) {
    qv::trace_vendor<kF07npf>(f07npfn_, qv::vendor::zsysvx, call_vendor, sorder, fact, uplo, n, nrhs, a, lda, af, ldaf,
                              ipiv, b, ldb, x, ldx, rcond, ferr, berr, work, lwork, rwork, info, fact_len, uplo_len);
}
void f07npf_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
             qv_complex* af, const int* ldaf, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x,
             const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, const int* lwork,
             double* rwork, int* info, int, int) {
    f07npft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, uplo, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, rcond,
             ferr, berr, work, lwork, rwork, info, 1, 1);
}
}  // extern "C"
