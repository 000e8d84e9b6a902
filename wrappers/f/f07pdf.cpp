// Diagonal pivoting factorisation, packed storage (DSPTRF, ZHPTRF, ZSPTRF): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07pdf = trf_routine<double, Storage::Packed, false>("F07PDF");
constexpr auto kF07prf = trf_routine<std::complex<double>, Storage::Packed, false>("F07PRF");
constexpr auto kF07qrf = trf_routine<std::complex<double>, Storage::Packed, false>("F07QRF");
}  // namespace

extern "C" {
void f07pdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* ap, int* ipiv,
              int* info, int uplo_len) {
    qv::trace_vendor<kF07pdf>(f07pdfn_, qv::vendor::dsptrf, call_vendor, sorder, uplo, n, ap, ipiv, info, uplo_len);
}
void f07pdf_(const char* uplo, const int* n, double* ap, int* ipiv, int* info, int) {
    f07pdft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, ipiv, info, 1);
}
void f07prft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* ap,
              int* ipiv, int* info, int uplo_len) {
    qv::trace_vendor<kF07prf>(f07prfn_, qv::vendor::zhptrf, call_vendor, sorder, uplo, n, ap, ipiv, info, uplo_len);
}
void f07prf_(const char* uplo, const int* n, qv_complex* ap, int* ipiv, int* info, int) {
    f07prft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, ipiv, info, 1);
}
void f07qrft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* ap,
              int* ipiv, int* info, int uplo_len) {
    qv::trace_vendor<kF07qrf>(f07qrfn_, qv::vendor::zsptrf, call_vendor, sorder, uplo, n, ap, ipiv, info, uplo_len);
}
void f07qrf_(const char* uplo, const int* n, qv_complex* ap, int* ipiv, int* info, int) {
    f07qrft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, ipiv, info, 1);
}
}  // extern "C"
