// Complex solve with a packed Cholesky factor: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07gsf = qv::chol_desc::solve_routine<std::complex<double>, qv::chol_desc::Storage::Packed>("F07GSF");
}  // namespace

extern "C" void f07gsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07gsf>(f07gsfn_, qv::vendor::zpptrs, call_vendor, sorder, uplo, n, nrhs, ap, b, ldb, info, uplo_len);
}

extern "C" void f07gsf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* b, const int* ldb, int* info, int) {
    f07gsft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, b, ldb, info, 1);
}
