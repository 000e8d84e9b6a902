// Condition estimate, tridiagonal, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07jgf = qv::chol_desc::tridiagonal_condition_routine<double>("F07JGF");
constexpr auto kF07juf = qv::chol_desc::tridiagonal_condition_routine<std::complex<double>>("F07JUF");
}  // namespace

extern "C" {
void f07jgft_(const qv_logical* call_vendor, const int* n, const double* d, const double* e, const double* anorm, double* rcond, double* work, int* info) {
    qv::trace_vendor<kF07jgf>(f07jgfn_, qv::vendor::dptcon, call_vendor, n, d, e, anorm, rcond, work, info);
}
void f07jgf_(const int* n, const double* d, const double* e, const double* anorm, double* rcond, double* work, int* info) {
    f07jgft_(&qv::kFalse, n, d, e, anorm, rcond, work, info);
}
void f07juft_(const qv_logical* call_vendor, const int* n, const double* d, const qv_complex* e, const double* anorm, double* rcond, double* rwork, int* info) {
    qv::trace_vendor<kF07juf>(f07jufn_, qv::vendor::zptcon, call_vendor, n, d, e, anorm, rcond, rwork, info);
}
void f07juf_(const int* n, const double* d, const qv_complex* e, const double* anorm, double* rcond, double* rwork, int* info) {
    f07juft_(&qv::kFalse, n, d, e, anorm, rcond, rwork, info);
}
}  // extern "C"
