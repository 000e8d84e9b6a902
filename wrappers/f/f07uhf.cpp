// Real triangular error bounds, packed storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07uhf = qv::tri_desc::bounds_routine<double, qv::tri_desc::Storage::Packed>("F07UHF");
}  // namespace

extern "C" void f07uhft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len) {
    qv::trace_vendor<kF07uhf>(f07uhfn_, qv::vendor::dtprfs, call_vendor, sorder, uplo, trans, diag, n, nrhs, ap, b, ldb, x, ldx, ferr, berr, work, iwork, info, uplo_len, trans_len, diag_len);
}

extern "C" void f07uhf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int, int, int) {
    f07uhft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, nrhs, ap, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1, 1, 1);
}
