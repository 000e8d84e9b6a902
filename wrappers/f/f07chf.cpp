// Tridiagonal refinement and error bounds, real and complex: entries and trace layers.
#include "f07b_band_routines.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {
constexpr auto kF07chf = qv::band_desc::gt_refine<double>("F07CHF");
constexpr auto kF07cvf = qv::band_desc::gt_refine<std::complex<double>>("F07CVF");
}  // namespace

extern "C" {
void f07chft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* dlf, const double* df, const double* duf, const double* du2, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int trans_len) {
    qv::trace_vendor<kF07chf>(f07chfn_, qv::vendor::dgtrfs, call_vendor, sorder, trans, n, nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, ldb, x, ldx, ferr, berr, work, iwork, info, trans_len);
}
void f07chf_(const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* dlf, const double* df, const double* duf, const double* du2, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    f07chft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, n, nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1);
}
void f07cvft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* dlf, const qv_complex* df, const qv_complex* duf, const qv_complex* du2, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int trans_len) {
    qv::trace_vendor<kF07cvf>(f07cvfn_, qv::vendor::zgtrfs, call_vendor, sorder, trans, n, nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, ldb, x, ldx, ferr, berr, work, rwork, info, trans_len);
}
void f07cvf_(const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* dlf, const qv_complex* df, const qv_complex* duf, const qv_complex* du2, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    f07cvft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, n, nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}
}  // extern "C"
