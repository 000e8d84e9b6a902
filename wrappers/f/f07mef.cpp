// Solves with the factorisation, full storage (DSYTRS, ZHETRS, ZSYTRS): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07mef = trs_routine<double, Storage::Full>("F07MEF");
constexpr auto kF07msf = trs_routine<std::complex<double>, Storage::Full>("F07MSF");
constexpr auto kF07nsf = trs_routine<std::complex<double>, Storage::Full>("F07NSF");
}  // namespace

extern "C" {
void f07meft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              const double* a, const int* lda, const int* ipiv, double* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07mef>(f07mefn_, qv::vendor::dsytrs, call_vendor, sorder, uplo, n, nrhs, a, lda, ipiv, b, ldb,
                              info, uplo_len);
}
void f07mef_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv,
             double* b, const int* ldb, int* info, int) {
    f07meft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, ipiv, b, ldb, info, 1);
}
void f07msft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              const qv_complex* a, const int* lda, const int* ipiv, qv_complex* b, const int* ldb, int* info,
              int uplo_len) {
    qv::trace_vendor<kF07msf>(f07msfn_, qv::vendor::zhetrs, call_vendor, sorder, uplo, n, nrhs, a, lda, ipiv, b, ldb,
                              info, uplo_len);
}
void f07msf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const int* ipiv,
             qv_complex* b, const int* ldb, int* info, int) {
    f07msft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, ipiv, b, ldb, info, 1);
}
void f07nsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              const qv_complex* a, const int* lda, const int* ipiv, qv_complex* b, const int* ldb, int* info,
              int uplo_len) {
    qv::trace_vendor<kF07nsf>(f07nsfn_, qv::vendor::zsytrs, call_vendor, sorder, uplo, n, nrhs, a, lda, ipiv, b, ldb,
                              info, uplo_len);
}
void f07nsf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const int* ipiv,
             qv_complex* b, const int* ldb, int* info, int) {
    f07nsft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, ipiv, b, ldb, info, 1);
}
}  // extern "C"
