// Inverse from LU factors, real and complex: entries and trace layers. With
// CALL_VENDOR the trace layer calls the vendor's own routine.
#include "f07_lu_drv_routines.hpp"
#include "qorvex/f07_lu.h"
#include "qv/vendor_lu.hpp"

namespace {
constexpr auto kF07ajf = qv::ludrv_desc::inverse_routine<double>("F07AJF");
constexpr auto kF07awf = qv::ludrv_desc::inverse_routine<std::complex<double>>("F07AWF");
}  // namespace

extern "C" {
void f07ajft_(const qv_logical* call_vendor, const int* sorder, const int* n, double* a, const int* lda,
              const int* ipiv, double* work, const int* lwork, int* info) {
    qv::trace_vendor<kF07ajf>(f07ajfn_, qv::vendor::dgetri, call_vendor, sorder, n, a, lda, ipiv, work, lwork, info);
}
void f07ajf_(const int* n, double* a, const int* lda, const int* ipiv, double* work, const int* lwork, int* info) {
    f07ajft_(&qv::kFalse, &qv::kSorderColumnMajor, n, a, lda, ipiv, work, lwork, info);
}
void f07awft_(const qv_logical* call_vendor, const int* sorder, const int* n, qv_complex* a, const int* lda,
              const int* ipiv, qv_complex* work, const int* lwork, int* info) {
    qv::trace_vendor<kF07awf>(f07awfn_, qv::vendor::zgetri, call_vendor, sorder, n, a, lda, ipiv, work, lwork, info);
}
void f07awf_(const int* n, qv_complex* a, const int* lda, const int* ipiv, qv_complex* work, const int* lwork,
             int* info) {
    f07awft_(&qv::kFalse, &qv::kSorderColumnMajor, n, a, lda, ipiv, work, lwork, info);
}
}  // extern "C"
