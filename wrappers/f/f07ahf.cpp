// Iterative refinement, real and complex: entries and trace layers. With
// CALL_VENDOR the trace layer calls the vendor's own routine.
#include "f07_lu_drv_routines.hpp"
#include "qorvex/f07_lu.h"
#include "qv/vendor_lu.hpp"

namespace {
constexpr auto kF07ahf = qv::ludrv_desc::refine_routine<double>("F07AHF");
constexpr auto kF07avf = qv::ludrv_desc::refine_routine<std::complex<double>>("F07AVF");
}  // namespace

extern "C" {
void f07ahft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs,
              const double* a, const int* lda, const double* af, const int* ldaf, const int* ipiv, const double* b,
              const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork,
              int* info, int trans_len) {
    qv::trace_vendor<kF07ahf>(f07ahfn_, qv::vendor::dgerfs, call_vendor, sorder, trans, n, nrhs, a, lda, af, ldaf,
                              ipiv, b, ldb, x, ldx, ferr, berr, work, iwork, info, trans_len);
}
void f07ahf_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const double* af,
             const int* ldaf, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx,
             double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    f07ahft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, ferr, berr,
             work, iwork, info, 1);
}
void f07avft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs,
              const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const int* ipiv,
              const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr,
              qv_complex* work, double* rwork, int* info, int trans_len) {
    qv::trace_vendor<kF07avf>(f07avfn_, qv::vendor::zgerfs, call_vendor, sorder, trans, n, nrhs, a, lda, af, ldaf,
                              ipiv, b, ldb, x, ldx, ferr, berr, work, rwork, info, trans_len);
}
void f07avf_(const char* trans, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
             const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb,
             qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info,
             int) {
    f07avft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, ferr, berr,
             work, rwork, info, 1);
}
}  // extern "C"
