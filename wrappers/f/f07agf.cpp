// Condition estimation from LU factors, real and complex: entries and trace
// layers. With CALL_VENDOR the trace layer calls the vendor's own routine.
#include "f07_lu_drv_routines.hpp"
#include "qorvex/f07_lu.h"
#include "qv/vendor_lu.hpp"

namespace {
constexpr auto kF07agf = qv::ludrv_desc::condition_routine<double>("F07AGF");
constexpr auto kF07auf = qv::ludrv_desc::condition_routine<std::complex<double>>("F07AUF");
}  // namespace

extern "C" {
void f07agft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const int* n, const double* a,
              const int* lda, const double* anorm, double* rcond, double* work, int* iwork, int* info, int norm_len) {
    qv::trace_vendor<kF07agf>(f07agfn_, qv::vendor::dgecon, call_vendor, sorder, norm, n, a, lda, anorm, rcond, work,
                              iwork, info, norm_len);
}
void f07agf_(const char* norm, const int* n, const double* a, const int* lda, const double* anorm, double* rcond,
             double* work, int* iwork, int* info, int) {
    f07agft_(&qv::kFalse, &qv::kSorderColumnMajor, norm, n, a, lda, anorm, rcond, work, iwork, info, 1);
}
void f07auft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const int* n, const qv_complex* a,
              const int* lda, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info,
              int norm_len) {
    qv::trace_vendor<kF07auf>(f07aufn_, qv::vendor::zgecon, call_vendor, sorder, norm, n, a, lda, anorm, rcond, work,
                              rwork, info, norm_len);
}
void f07auf_(const char* norm, const int* n, const qv_complex* a, const int* lda, const double* anorm,
             double* rcond, qv_complex* work, double* rwork, int* info, int) {
    f07auft_(&qv::kFalse, &qv::kSorderColumnMajor, norm, n, a, lda, anorm, rcond, work, rwork, info, 1);
}
}  // extern "C"
