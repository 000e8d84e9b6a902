// Real solve with a packed Cholesky factor: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07gef = qv::chol_desc::solve_routine<double, qv::chol_desc::Storage::Packed>("F07GEF");
}  // namespace

extern "C" void f07geft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07gef>(f07gefn_, qv::vendor::dpptrs, call_vendor, sorder, uplo, n, nrhs, ap, b, ldb, info, uplo_len);
}

extern "C" void f07gef_(const char* uplo, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb, int* info, int) {
    f07geft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, b, ldb, info, 1);
}
