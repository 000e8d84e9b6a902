// Expert drivers, tridiagonal, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07jbf = qv::chol_desc::tridiagonal_expert_routine<double>("F07JBF");
constexpr auto kF07jpf = qv::chol_desc::tridiagonal_expert_routine<std::complex<double>>("F07JPF");
}  // namespace

extern "C" {
void f07jbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const int* n, const int* nrhs, const double* d, const double* e, double* df, double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* info, int fact_len) {
    qv::trace_vendor<kF07jbf>(f07jbfn_, qv::vendor::dptsvx, call_vendor, sorder, fact, n, nrhs, d, e, df, ef, b, ldb, x, ldx, rcond, ferr, berr, work, info, fact_len);
}
void f07jbf_(const char* fact, const int* n, const int* nrhs, const double* d, const double* e, double* df, double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* info, int) {
    f07jbft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, n, nrhs, d, e, df, ef, b, ldb, x, ldx, rcond, ferr, berr, work, info, 1);
}
void f07jpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const int* n, const int* nrhs, const double* d, const qv_complex* e, double* df, qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len) {
    qv::trace_vendor<kF07jpf>(f07jpfn_, qv::vendor::zptsvx, call_vendor, sorder, fact, n, nrhs, d, e, df, ef, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info, fact_len);
}
void f07jpf_(const char* fact, const int* n, const int* nrhs, const double* d, const qv_complex* e, double* df, qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    f07jpft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, n, nrhs, d, e, df, ef, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info, 1);
}
}  // extern "C"
