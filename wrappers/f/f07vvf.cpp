// Complex triangular error bounds, band storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07vvf = qv::tri_desc::bounds_routine<qv_complex, qv::tri_desc::Storage::Band>("F07VVF");
}  // namespace

extern "C" void f07vvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len) {
    qv::trace_vendor<kF07vvf>(f07vvfn_, qv::vendor::ztbrfs, call_vendor, sorder, uplo, trans, diag, n, kd, nrhs, ab, ldab, b, ldb, x, ldx, ferr, berr, work, rwork, info, uplo_len, trans_len, diag_len);
}

extern "C" void f07vvf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int, int, int) {
    f07vvft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, kd, nrhs, ab, ldab, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1, 1, 1);
}
