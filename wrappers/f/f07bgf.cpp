// Band condition estimate, real and complex: entries and trace layers.
#include "f07b_band_routines.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {
constexpr auto kF07bgf = qv::band_desc::gb_condition<double>("F07BGF");
constexpr auto kF07buf = qv::band_desc::gb_condition<std::complex<double>>("F07BUF");
}  // namespace

extern "C" {
void f07bgft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int norm_len) {
    qv::trace_vendor<kF07bgf>(f07bgfn_, qv::vendor::dgbcon, call_vendor, sorder, norm, n, kl, ku, ab, ldab, ipiv, anorm, rcond, work, iwork, info, norm_len);
}
void f07bgf_(const char* norm, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int) {
    f07bgft_(&qv::kFalse, &qv::kSorderColumnMajor, norm, n, kl, ku, ab, ldab, ipiv, anorm, rcond, work, iwork, info, 1);
}
void f07buft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len) {
    qv::trace_vendor<kF07buf>(f07bufn_, qv::vendor::zgbcon, call_vendor, sorder, norm, n, kl, ku, ab, ldab, ipiv, anorm, rcond, work, rwork, info, norm_len);
}
void f07buf_(const char* norm, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int) {
    f07buft_(&qv::kFalse, &qv::kSorderColumnMajor, norm, n, kl, ku, ab, ldab, ipiv, anorm, rcond, work, rwork, info, 1);
}
}  // extern "C"
