// Real simple driver, tridiagonal: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07jaf = qv::chol_desc::tridiagonal_driver_routine<double>("F07JAF");
}  // namespace

extern "C" void f07jaft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, double* d, double* e, double* b, const int* ldb, int* info) {
    qv::trace_vendor<kF07jaf>(f07jafn_, qv::vendor::dptsv, call_vendor, sorder, n, nrhs, d, e, b, ldb, info);
}

extern "C" void f07jaf_(const int* n, const int* nrhs, double* d, double* e, double* b, const int* ldb, int* info) {
    f07jaft_(&qv::kFalse, &qv::kSorderColumnMajor, n, nrhs, d, e, b, ldb, info);
}
