// Inverses from the factorisation, packed storage (DSPTRI, ZHPTRI, ZSPTRI): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07pjf = tri_routine<double, Storage::Packed, 1>("F07PJF");
constexpr auto kF07pwf = tri_routine<std::complex<double>, Storage::Packed, 1>("F07PWF");
constexpr auto kF07qwf = tri_routine<std::complex<double>, Storage::Packed, 1>("F07QWF");
}  // namespace

extern "C" {
void f07pjft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* ap,
              const int* ipiv, double* work, int* info, int uplo_len) {
    qv::trace_vendor<kF07pjf>(f07pjfn_, qv::vendor::dsptri, call_vendor, sorder, uplo, n, ap, ipiv, work, info,
                              uplo_len);
}
void f07pjf_(const char* uplo, const int* n, double* ap, const int* ipiv, double* work, int* info, int) {
    f07pjft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, ipiv, work, info, 1);
}
void f07pwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* ap,
              const int* ipiv, qv_complex* work, int* info, int uplo_len) {
    qv::trace_vendor<kF07pwf>(f07pwfn_, qv::vendor::zhptri, call_vendor, sorder, uplo, n, ap, ipiv, work, info,
                              uplo_len);
}
void f07pwf_(const char* uplo, const int* n, qv_complex* ap, const int* ipiv, qv_complex* work, int* info, int) {
    f07pwft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, ipiv, work, info, 1);
}
void f07qwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* ap,
              const int* ipiv, qv_complex* work, int* info, int uplo_len) {
    qv::trace_vendor<kF07qwf>(f07qwfn_, qv::vendor::zsptri, call_vendor, sorder, uplo, n, ap, ipiv, work, info,
                              uplo_len);
}
void f07qwf_(const char* uplo, const int* n, qv_complex* ap, const int* ipiv, qv_complex* work, int* info, int) {
    f07qwft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, ipiv, work, info, 1);
}
}  // extern "C"
