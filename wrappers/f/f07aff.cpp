// Equilibration, real and complex: entries and trace layers. With
// CALL_VENDOR the trace layer calls the vendor's own routine.
#include "f07_lu_drv_routines.hpp"
#include "qorvex/f07_lu.h"
#include "qv/vendor_lu.hpp"

namespace {
constexpr auto kF07aff = qv::ludrv_desc::equilibrate_routine<double>("F07AFF");
constexpr auto kF07atf = qv::ludrv_desc::equilibrate_routine<std::complex<double>>("F07ATF");
}  // namespace

extern "C" {
void f07afft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const double* a,
              const int* lda, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info) {
    qv::trace_vendor<kF07aff>(f07affn_, qv::vendor::dgeequ, call_vendor, sorder, m, n, a, lda, r, c, rowcnd, colcnd,
                              amax, info);
}
void f07aff_(const int* m, const int* n, const double* a, const int* lda, double* r, double* c, double* rowcnd,
             double* colcnd, double* amax, int* info) {
    f07afft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, r, c, rowcnd, colcnd, amax, info);
}
void f07atft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const qv_complex* a,
              const int* lda, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info) {
    qv::trace_vendor<kF07atf>(f07atfn_, qv::vendor::zgeequ, call_vendor, sorder, m, n, a, lda, r, c, rowcnd, colcnd,
                              amax, info);
}
void f07atf_(const int* m, const int* n, const qv_complex* a, const int* lda, double* r, double* c, double* rowcnd,
             double* colcnd, double* amax, int* info) {
    f07atft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, r, c, rowcnd, colcnd, amax, info);
}
}  // extern "C"
