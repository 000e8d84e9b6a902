// Tridiagonal condition estimate, real and complex: entries and trace layers (no SORDER).
#include "f07b_band_routines.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {
constexpr auto kF07cgf = qv::band_desc::gt_condition<double>("F07CGF");
constexpr auto kF07cuf = qv::band_desc::gt_condition<std::complex<double>>("F07CUF");
}  // namespace

extern "C" {
void f07cgft_(const qv_logical* call_vendor, const char* norm, const int* n, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int norm_len) {
    qv::trace_vendor<kF07cgf>(f07cgfn_, qv::vendor::dgtcon, call_vendor, norm, n, dl, d, du, du2, ipiv, anorm, rcond, work, iwork, info, norm_len);
}
void f07cgf_(const char* norm, const int* n, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int) {
    f07cgft_(&qv::kFalse, norm, n, dl, d, du, du2, ipiv, anorm, rcond, work, iwork, info, 1);
}
void f07cuft_(const qv_logical* call_vendor, const char* norm, const int* n, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int norm_len) {
    qv::trace_vendor<kF07cuf>(f07cufn_, qv::vendor::zgtcon, call_vendor, norm, n, dl, d, du, du2, ipiv, anorm, rcond, work, info, norm_len);
}
void f07cuf_(const char* norm, const int* n, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int) {
    f07cuft_(&qv::kFalse, norm, n, dl, d, du, du2, ipiv, anorm, rcond, work, info, 1);
}
}  // extern "C"
