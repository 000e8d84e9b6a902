// Hermitian tridiagonal factorisation: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07jrf = qv::chol_desc::tridiagonal_factor_routine<std::complex<double>>("F07JRF");
}  // namespace

extern "C" void f07jrft_(const qv_logical* call_vendor, const int* n, double* d, qv_complex* e, int* info) {
    qv::trace_vendor<kF07jrf>(f07jrfn_, qv::vendor::zpttrf, call_vendor, n, d, e, info);
}

extern "C" void f07jrf_(const int* n, double* d, qv_complex* e, int* info) {
    f07jrft_(&qv::kFalse, n, d, e, info);
}
