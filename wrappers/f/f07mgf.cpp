// Condition estimates, full storage (DSYCON, ZHECON, ZSYCON): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07mgf = con_routine<double, Storage::Full>("F07MGF");
constexpr auto kF07muf = con_routine<std::complex<double>, Storage::Full>("F07MUF");
constexpr auto kF07nuf = con_routine<std::complex<double>, Storage::Full>("F07NUF");
}  // namespace

extern "C" {
void f07mgft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* a,
              const int* lda, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info,
              int uplo_len) {
    qv::trace_vendor<kF07mgf>(f07mgfn_, qv::vendor::dsycon, call_vendor, sorder, uplo, n, a, lda, ipiv, anorm, rcond,
                              work, iwork, info, uplo_len);
}
void f07mgf_(const char* uplo, const int* n, const double* a, const int* lda, const int* ipiv, const double* anorm,
             double* rcond, double* work, int* iwork, int* info, int) {
    f07mgft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, ipiv, anorm, rcond, work, iwork, info, 1);
}
void f07muft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* a,
              const int* lda, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info,
              int uplo_len) {
    qv::trace_vendor<kF07muf>(f07mufn_, qv::vendor::zhecon, call_vendor, sorder, uplo, n, a, lda, ipiv, anorm, rcond,
                              work, info, uplo_len);
}
void f07muf_(const char* uplo, const int* n, const qv_complex* a, const int* lda, const int* ipiv, const double* anorm,
             double* rcond, qv_complex* work, int* info, int) {
    f07muft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, ipiv, anorm, rcond, work, info, 1);
}
void f07nuft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* a,
              const int* lda, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info,
              int uplo_len) {
    qv::trace_vendor<kF07nuf>(f07nufn_, qv::vendor::zsycon, call_vendor, sorder, uplo, n, a, lda, ipiv, anorm, rcond,
                              work, info, uplo_len);
}
void f07nuf_(const char* uplo, const int* n, const qv_complex* a, const int* lda, const int* ipiv, const double* anorm,
             double* rcond, qv_complex* work, int* info, int) {
    f07nuft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, ipiv, anorm, rcond, work, info, 1);
}
}  // extern "C"
