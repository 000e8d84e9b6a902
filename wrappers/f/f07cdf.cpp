// Tridiagonal LU factorisation, real and complex: entries and trace layers (no SORDER).
#include "f07b_band_routines.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {
constexpr auto kF07cdf = qv::band_desc::gt_factor<double>("F07CDF");
constexpr auto kF07crf = qv::band_desc::gt_factor<std::complex<double>>("F07CRF");
}  // namespace

extern "C" {
void f07cdft_(const qv_logical* call_vendor, const int* n, double* dl, double* d, double* du, double* du2, int* ipiv, int* info) {
    qv::trace_vendor<kF07cdf>(f07cdfn_, qv::vendor::dgttrf, call_vendor, n, dl, d, du, du2, ipiv, info);
}
void f07cdf_(const int* n, double* dl, double* d, double* du, double* du2, int* ipiv, int* info) {
    f07cdft_(&qv::kFalse, n, dl, d, du, du2, ipiv, info);
}
void f07crft_(const qv_logical* call_vendor, const int* n, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* du2, int* ipiv, int* info) {
    qv::trace_vendor<kF07crf>(f07crfn_, qv::vendor::zgttrf, call_vendor, n, dl, d, du, du2, ipiv, info);
}
void f07crf_(const int* n, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* du2, int* ipiv, int* info) {
    f07crft_(&qv::kFalse, n, dl, d, du, du2, ipiv, info);
}
}  // extern "C"
