// Band solve with LU factors, real and complex: entries and trace layers.
#include "f07b_band_routines.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {
constexpr auto kF07bef = qv::band_desc::gb_solve<double>("F07BEF");
constexpr auto kF07bsf = qv::band_desc::gb_solve<std::complex<double>>("F07BSF");
}  // namespace

extern "C" {
void f07beft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const int* ipiv, double* b, const int* ldb, int* info, int trans_len) {
    qv::trace_vendor<kF07bef>(f07befn_, qv::vendor::dgbtrs, call_vendor, sorder, trans, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info, trans_len);
}
void f07bef_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const int* ipiv, double* b, const int* ldb, int* info, int) {
    f07beft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info, 1);
}
void f07bsft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const qv_complex* ab, const int* ldab, const int* ipiv, qv_complex* b, const int* ldb, int* info, int trans_len) {
    qv::trace_vendor<kF07bsf>(f07bsfn_, qv::vendor::zgbtrs, call_vendor, sorder, trans, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info, trans_len);
}
void f07bsf_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const qv_complex* ab, const int* ldab, const int* ipiv, qv_complex* b, const int* ldb, int* info, int) {
    f07bsft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info, 1);
}
}  // extern "C"
