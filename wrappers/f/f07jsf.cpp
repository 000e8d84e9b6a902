// Hermitian tridiagonal solve: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07jsf = qv::chol_desc::tridiagonal_solve_routine<std::complex<double>>("F07JSF");
}  // namespace

extern "C" void f07jsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e, qv_complex* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07jsf>(f07jsfn_, qv::vendor::zpttrs, call_vendor, sorder, uplo, n, nrhs, d, e, b, ldb, info, uplo_len);
}

extern "C" void f07jsf_(const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e, qv_complex* b, const int* ldb, int* info, int) {
    f07jsft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, d, e, b, ldb, info, 1);
}
