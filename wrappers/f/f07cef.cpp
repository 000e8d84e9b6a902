// Tridiagonal solve with LU factors, real and complex: entries and trace layers.
#include "f07b_band_routines.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {
constexpr auto kF07cef = qv::band_desc::gt_solve<double>("F07CEF");
constexpr auto kF07csf = qv::band_desc::gt_solve<std::complex<double>>("F07CSF");
}  // namespace

extern "C" {
void f07ceft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, double* b, const int* ldb, int* info, int trans_len) {
    qv::trace_vendor<kF07cef>(f07cefn_, qv::vendor::dgttrs, call_vendor, sorder, trans, n, nrhs, dl, d, du, du2, ipiv, b, ldb, info, trans_len);
}
void f07cef_(const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, double* b, const int* ldb, int* info, int) {
    f07ceft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, n, nrhs, dl, d, du, du2, ipiv, b, ldb, info, 1);
}
void f07csft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, qv_complex* b, const int* ldb, int* info, int trans_len) {
    qv::trace_vendor<kF07csf>(f07csfn_, qv::vendor::zgttrs, call_vendor, sorder, trans, n, nrhs, dl, d, du, du2, ipiv, b, ldb, info, trans_len);
}
void f07csf_(const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, qv_complex* b, const int* ldb, int* info, int) {
    f07csft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, n, nrhs, dl, d, du, du2, ipiv, b, ldb, info, 1);
}
}  // extern "C"
