// Simple drivers, real and complex: entries and trace layers. With
// CALL_VENDOR the trace layer calls the vendor's own routine.
#include "f07_lu_drv_routines.hpp"
#include "qorvex/f07_lu.h"
#include "qv/vendor_lu.hpp"

namespace {
constexpr auto kF07aaf = qv::ludrv_desc::simple_routine<double>("F07AAF");
constexpr auto kF07anf = qv::ludrv_desc::simple_routine<std::complex<double>>("F07ANF");
}  // namespace

extern "C" {
void f07aaft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, double* a,
              const int* lda, int* ipiv, double* b, const int* ldb, int* info) {
    qv::trace_vendor<kF07aaf>(f07aafn_, qv::vendor::dgesv, call_vendor, sorder, n, nrhs, a, lda, ipiv, b, ldb, info);
}
void f07aaf_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
             int* info) {
    f07aaft_(&qv::kFalse, &qv::kSorderColumnMajor, n, nrhs, a, lda, ipiv, b, ldb, info);
}
void f07anft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, qv_complex* a,
              const int* lda, int* ipiv, qv_complex* b, const int* ldb, int* info) {
    qv::trace_vendor<kF07anf>(f07anfn_, qv::vendor::zgesv, call_vendor, sorder, n, nrhs, a, lda, ipiv, b, ldb, info);
}
void f07anf_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb,
             int* info) {
    f07anft_(&qv::kFalse, &qv::kSorderColumnMajor, n, nrhs, a, lda, ipiv, b, ldb, info);
}
}  // extern "C"
