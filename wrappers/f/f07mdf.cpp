// Diagonal pivoting factorisation, full storage (DSYTRF, ZHETRF, ZSYTRF): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07mdf = trf_routine<double, Storage::Full, true>("F07MDF");
constexpr auto kF07mrf = trf_routine<std::complex<double>, Storage::Full, false>("F07MRF");
constexpr auto kF07nrf = trf_routine<std::complex<double>, Storage::Full, true>("F07NRF");
}  // namespace

extern "C" {
void f07mdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a,
              const int* lda, int* ipiv, double* work, const int* lwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07mdf>(f07mdfn_, qv::vendor::dsytrf, call_vendor, sorder, uplo, n, a, lda, ipiv, work, lwork,
                              info, uplo_len);
}
void f07mdf_(const char* uplo, const int* n, double* a, const int* lda, int* ipiv, double* work, const int* lwork,
             int* info, int) {
    f07mdft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, ipiv, work, lwork, info, 1);
}
void f07mrft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* a,
              const int* lda, int* ipiv, qv_complex* work, const int* lwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07mrf>(f07mrfn_, qv::vendor::zhetrf, call_vendor, sorder, uplo, n, a, lda, ipiv, work, lwork,
                              info, uplo_len);
}
void f07mrf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, qv_complex* work,
             const int* lwork, int* info, int) {
    f07mrft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, ipiv, work, lwork, info, 1);
}
void f07nrft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* a,
              const int* lda, int* ipiv, qv_complex* work, const int* lwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07nrf>(f07nrfn_, qv::vendor::zsytrf, call_vendor, sorder, uplo, n, a, lda, ipiv, work, lwork,
                              info, uplo_len);
}
void f07nrf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, qv_complex* work,
             const int* lwork, int* info, int) {
    f07nrft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, ipiv, work, lwork, info, 1);
}
}  // extern "C"
