// Real tridiagonal factorisation: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07jdf = qv::chol_desc::tridiagonal_factor_routine<double>("F07JDF");
}  // namespace

extern "C" void f07jdft_(const qv_logical* call_vendor, const int* n, double* d, double* e, int* info) {
    qv::trace_vendor<kF07jdf>(f07jdfn_, qv::vendor::dpttrf, call_vendor, n, d, e, info);
}

extern "C" void f07jdf_(const int* n, double* d, double* e, int* info) {
    f07jdft_(&qv::kFalse, n, d, e, info);
}
