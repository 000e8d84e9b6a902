// Expert drivers, real and complex: entries and trace layers. With
// CALL_VENDOR the trace layer calls the vendor's own routine.
#include "f07_lu_drv_routines.hpp"
#include "qorvex/f07_lu.h"
#include "qv/vendor_lu.hpp"

namespace {
constexpr auto kF07abf = qv::ludrv_desc::expert_routine<double>("F07ABF");
constexpr auto kF07apf = qv::ludrv_desc::expert_routine<std::complex<double>>("F07APF");
}  // namespace

extern "C" {
void f07abft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* trans, const int* n,
              const int* nrhs, double* a, const int* lda, double* af, const int* ldaf, int* ipiv, char* equed,
              double* r, double* c, double* b, const int* ldb, double* x, const int* ldx, double* rcond,
              double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int trans_len,
              int equed_len) {
    qv::trace_vendor<kF07abf>(f07abfn_, qv::vendor::dgesvx, call_vendor, sorder, fact, trans, n, nrhs, a, lda, af,
                              ldaf, ipiv, equed, r, c, b, ldb, x, ldx, rcond, ferr, berr, work, iwork, info,
                              fact_len, trans_len, equed_len);
}
void f07abf_(const char* fact, const char* trans, const int* n, const int* nrhs, double* a, const int* lda,
             double* af, const int* ldaf, int* ipiv, char* equed, double* r, double* c, double* b, const int* ldb,
             double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork,
             int* info, int, int, int) {
    f07abft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, trans, n, nrhs, a, lda, af, ldaf, ipiv, equed, r, c, b, ldb,
             x, ldx, rcond, ferr, berr, work, iwork, info, 1, 1, 1);
}
void f07apft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* trans, const int* n,
              const int* nrhs, qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, int* ipiv,
              char* equed, double* r, double* c, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx,
              double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len,
              int trans_len, int equed_len) {
    qv::trace_vendor<kF07apf>(f07apfn_, qv::vendor::zgesvx, call_vendor, sorder, fact, trans, n, nrhs, a, lda, af,
                              ldaf, ipiv, equed, r, c, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info,
                              fact_len, trans_len, equed_len);
}
void f07apf_(const char* fact, const char* trans, const int* n, const int* nrhs, qv_complex* a, const int* lda,
             qv_complex* af, const int* ldaf, int* ipiv, char* equed, double* r, double* c, qv_complex* b,
             const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr,
             qv_complex* work, double* rwork, int* info, int, int, int) {
    f07apft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, trans, n, nrhs, a, lda, af, ldaf, ipiv, equed, r, c, b, ldb,
             x, ldx, rcond, ferr, berr, work, rwork, info, 1, 1, 1);
}
}  // extern "C"
