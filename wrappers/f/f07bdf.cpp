// Band LU factorisation, real and complex: entries and trace layers.
#include "f07b_band_routines.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {
constexpr auto kF07bdf = qv::band_desc::gb_factor<double>("F07BDF");
constexpr auto kF07brf = qv::band_desc::gb_factor<std::complex<double>>("F07BRF");
}  // namespace

extern "C" {
void f07bdft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab, int* ipiv, int* info) {
    qv::trace_vendor<kF07bdf>(f07bdfn_, qv::vendor::dgbtrf, call_vendor, sorder, m, n, kl, ku, ab, ldab, ipiv, info);
}
void f07bdf_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab, int* ipiv, int* info) {
    f07bdft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, kl, ku, ab, ldab, ipiv, info);
}
void f07brft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* kl, const int* ku, qv_complex* ab, const int* ldab, int* ipiv, int* info) {
    qv::trace_vendor<kF07brf>(f07brfn_, qv::vendor::zgbtrf, call_vendor, sorder, m, n, kl, ku, ab, ldab, ipiv, info);
}
void f07brf_(const int* m, const int* n, const int* kl, const int* ku, qv_complex* ab, const int* ldab, int* ipiv, int* info) {
    f07brft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, kl, ku, ab, ldab, ipiv, info);
}
}  // extern "C"
