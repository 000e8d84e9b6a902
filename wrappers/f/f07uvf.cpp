// Complex triangular error bounds, packed storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07uvf = qv::tri_desc::bounds_routine<qv_complex, qv::tri_desc::Storage::Packed>("F07UVF");
}  // namespace

extern "C" void f07uvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len) {
    qv::trace_vendor<kF07uvf>(f07uvfn_, qv::vendor::ztprfs, call_vendor, sorder, uplo, trans, diag, n, nrhs, ap, b, ldb, x, ldx, ferr, berr, work, rwork, info, uplo_len, trans_len, diag_len);
}

extern "C" void f07uvf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int, int, int) {
    f07uvft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, nrhs, ap, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1, 1, 1);
}
