// Real tridiagonal solve: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07jef = qv::chol_desc::tridiagonal_solve_routine<double>("F07JEF");
}  // namespace

extern "C" void f07jeft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, const double* d, const double* e, double* b, const int* ldb, int* info) {
    qv::trace_vendor<kF07jef>(f07jefn_, qv::vendor::dpttrs, call_vendor, sorder, n, nrhs, d, e, b, ldb, info);
}

extern "C" void f07jef_(const int* n, const int* nrhs, const double* d, const double* e, double* b, const int* ldb, int* info) {
    f07jeft_(&qv::kFalse, &qv::kSorderColumnMajor, n, nrhs, d, e, b, ldb, info);
}
