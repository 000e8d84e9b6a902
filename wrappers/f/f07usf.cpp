// Complex triangular solve, packed storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07usf = qv::tri_desc::solve_routine<qv_complex, qv::tri_desc::Storage::Packed>("F07USF");
}  // namespace

extern "C" void f07usft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len) {
    qv::trace_vendor<kF07usf>(f07usfn_, qv::vendor::ztptrs, call_vendor, sorder, uplo, trans, diag, n, nrhs, ap, b, ldb, info, uplo_len, trans_len, diag_len);
}

extern "C" void f07usf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* b, const int* ldb, int* info, int, int, int) {
    f07usft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, nrhs, ap, b, ldb, info, 1, 1, 1);
}
