// Mixed-precision drivers, real and complex: entries, trace layers and the
// published names. With CALL_VENDOR the trace layer calls the published
// name, which is this library's own export below.
#include "f06_l3_routines.hpp"
#include "f07_lu_drv_routines.hpp"
#include "qorvex/f07_lu.h"

namespace {
constexpr auto kF07acf = qv::ludrv_desc::mixed_routine<double>("F07ACF");
constexpr auto kF07aqf = qv::ludrv_desc::mixed_routine<std::complex<double>>("F07AQF");
}  // namespace

extern "C" {
void f07acft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, double* a,
              const int* lda, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* work,
              float* swork, int* iter, int* info) {
    qv::trace_vendor<kF07acf>(f07acfn_, qv::l3::own_export<dsgesv_>, call_vendor, sorder, n, nrhs, a, lda, ipiv, b,
                              ldb, x, ldx, work, swork, iter, info);
}
void f07acf_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, const double* b, const int* ldb,
             double* x, const int* ldx, double* work, float* swork, int* iter, int* info) {
    f07acft_(&qv::kFalse, &qv::kSorderColumnMajor, n, nrhs, a, lda, ipiv, b, ldb, x, ldx, work, swork, iter, info);
}
// The published name: the engine, untraced.
void dsgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, const double* b, const int* ldb,
             double* x, const int* ldx, double* work, float* swork, int* iter, int* info) {
    f07acfn_(n, nrhs, a, lda, ipiv, b, ldb, x, ldx, work, swork, iter, info);
}

void f07aqft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, qv_complex* a,
              const int* lda, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx,
              qv_complex* work, qv_complex_float* swork, double* rwork, int* iter, int* info) {
    qv::trace_vendor<kF07aqf>(f07aqfn_, qv::l3::own_export<zcgesv_>, call_vendor, sorder, n, nrhs, a, lda, ipiv, b,
                              ldb, x, ldx, work, swork, rwork, iter, info);
}
void f07aqf_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, const qv_complex* b,
             const int* ldb, qv_complex* x, const int* ldx, qv_complex* work, qv_complex_float* swork,
             double* rwork, int* iter, int* info) {
    f07aqft_(&qv::kFalse, &qv::kSorderColumnMajor, n, nrhs, a, lda, ipiv, b, ldb, x, ldx, work, swork, rwork, iter,
             info);
}
void zcgesv_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, const qv_complex* b,
             const int* ldb, qv_complex* x, const int* ldx, qv_complex* work, qv_complex_float* swork,
             double* rwork, int* iter, int* info) {
    f07aqfn_(n, nrhs, a, lda, ipiv, b, ldb, x, ldx, work, swork, rwork, iter, info);
}
}  // extern "C"
