// Tridiagonal expert driver, real and complex: entries and trace layers.
#include "f07b_band_routines.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {
constexpr auto kF07cbf = qv::band_desc::gt_expert<double>("F07CBF");
constexpr auto kF07cpf = qv::band_desc::gt_expert<std::complex<double>>("F07CPF");
}  // namespace

extern "C" {
void f07cbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, double* dlf, double* df, double* duf, double* du2, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int trans_len) {
    qv::trace_vendor<kF07cbf>(f07cbfn_, qv::vendor::dgtsvx, call_vendor, sorder, fact, trans, n, nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, ldb, x, ldx, rcond, ferr, berr, work, iwork, info, fact_len, trans_len);
}
void f07cbf_(const char* fact, const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, double* dlf, double* df, double* duf, double* du2, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int, int) {
    f07cbft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, trans, n, nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, ldb, x, ldx, rcond, ferr, berr, work, iwork, info, 1, 1);
}
void f07cpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, qv_complex* dlf, qv_complex* df, qv_complex* duf, qv_complex* du2, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int trans_len) {
    qv::trace_vendor<kF07cpf>(f07cpfn_, qv::vendor::zgtsvx, call_vendor, sorder, fact, trans, n, nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info, fact_len, trans_len);
}
void f07cpf_(const char* fact, const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, qv_complex* dlf, qv_complex* df, qv_complex* duf, qv_complex* du2, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int, int) {
    f07cpft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, trans, n, nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info, 1, 1);
}
}  // extern "C"
