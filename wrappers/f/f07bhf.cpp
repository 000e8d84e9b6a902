// Band refinement and error bounds, real and complex: entries and trace layers.
#include "f07b_band_routines.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {
constexpr auto kF07bhf = qv::band_desc::gb_refine<double>("F07BHF");
constexpr auto kF07bvf = qv::band_desc::gb_refine<std::complex<double>>("F07BVF");
}  // namespace

extern "C" {
void f07bhft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int trans_len) {
    qv::trace_vendor<kF07bhf>(f07bhfn_, qv::vendor::dgbrfs, call_vendor, sorder, trans, n, kl, ku, nrhs, ab, ldab, afb, ldafb, ipiv, b, ldb, x, ldx, ferr, berr, work, iwork, info, trans_len);
}
void f07bhf_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    f07bhft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, n, kl, ku, nrhs, ab, ldab, afb, ldafb, ipiv, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1);
}
void f07bvft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* afb, const int* ldafb, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int trans_len) {
    qv::trace_vendor<kF07bvf>(f07bvfn_, qv::vendor::zgbrfs, call_vendor, sorder, trans, n, kl, ku, nrhs, ab, ldab, afb, ldafb, ipiv, b, ldb, x, ldx, ferr, berr, work, rwork, info, trans_len);
}
void f07bvf_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* afb, const int* ldafb, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    f07bvft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, n, kl, ku, nrhs, ab, ldab, afb, ldafb, ipiv, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}
}  // extern "C"
