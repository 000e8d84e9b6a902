// Hermitian simple driver, tridiagonal: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07jnf = qv::chol_desc::tridiagonal_driver_routine<std::complex<double>>("F07JNF");
}  // namespace

extern "C" void f07jnft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, double* d, qv_complex* e, qv_complex* b, const int* ldb, int* info) {
    qv::trace_vendor<kF07jnf>(f07jnfn_, qv::vendor::zptsv, call_vendor, sorder, n, nrhs, d, e, b, ldb, info);
}

extern "C" void f07jnf_(const int* n, const int* nrhs, double* d, qv_complex* e, qv_complex* b, const int* ldb, int* info) {
    f07jnft_(&qv::kFalse, &qv::kSorderColumnMajor, n, nrhs, d, e, b, ldb, info);
}
