// Inverses from the factorisation, full storage (DSYTRI, ZHETRI, ZSYTRI): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07mjf = tri_routine<double, Storage::Full, 1>("F07MJF");
constexpr auto kF07mwf = tri_routine<std::complex<double>, Storage::Full, 1>("F07MWF");
constexpr auto kF07nwf = tri_routine<std::complex<double>, Storage::Full, 2>("F07NWF");
}  // namespace

extern "C" {
void f07mjft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a,
              const int* lda, const int* ipiv, double* work, int* info, int uplo_len) {
    qv::trace_vendor<kF07mjf>(f07mjfn_, qv::vendor::dsytri, call_vendor, sorder, uplo, n, a, lda, ipiv, work, info,
                              uplo_len);
}
void f07mjf_(const char* uplo, const int* n, double* a, const int* lda, const int* ipiv, double* work, int* info, int) {
    f07mjft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, ipiv, work, info, 1);
}
void f07mwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* a,
              const int* lda, const int* ipiv, qv_complex* work, int* info, int uplo_len) {
    qv::trace_vendor<kF07mwf>(f07mwfn_, qv::vendor::zhetri, call_vendor, sorder, uplo, n, a, lda, ipiv, work, info,
                              uplo_len);
}
void f07mwf_(const char* uplo, const int* n, qv_complex* a, const int* lda, const int* ipiv, qv_complex* work,
             int* info, int) {
    f07mwft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, ipiv, work, info, 1);
}
void f07nwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* a,
              const int* lda, const int* ipiv, qv_complex* work, int* info, int uplo_len) {
    qv::trace_vendor<kF07nwf>(f07nwfn_, qv::vendor::zsytri, call_vendor, sorder, uplo, n, a, lda, ipiv, work, info,
                              uplo_len);
}
void f07nwf_(const char* uplo, const int* n, qv_complex* a, const int* lda, const int* ipiv, qv_complex* work,
             int* info, int) {
    f07nwft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, ipiv, work, info, 1);
}
}  // extern "C"
