// Real triangular error bounds, full storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07thf = qv::tri_desc::bounds_routine<double, qv::tri_desc::Storage::Full>("F07THF");
}  // namespace

extern "C" void f07thft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a, const int* lda, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len) {
    qv::trace_vendor<kF07thf>(f07thfn_, qv::vendor::dtrrfs, call_vendor, sorder, uplo, trans, diag, n, nrhs, a, lda, b, ldb, x, ldx, ferr, berr, work, iwork, info, uplo_len, trans_len, diag_len);
}

extern "C" void f07thf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a, const int* lda, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int, int, int) {
    f07thft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, nrhs, a, lda, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1, 1, 1);
}
