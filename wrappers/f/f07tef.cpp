// Real triangular solve, full storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07tef = qv::tri_desc::solve_routine<double, qv::tri_desc::Storage::Full>("F07TEF");
}  // namespace

extern "C" void f07teft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len) {
    qv::trace_vendor<kF07tef>(f07tefn_, qv::vendor::dtrtrs, call_vendor, sorder, uplo, trans, diag, n, nrhs, a, lda, b, ldb, info, uplo_len, trans_len, diag_len);
}

extern "C" void f07tef_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb, int* info, int, int, int) {
    f07teft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, nrhs, a, lda, b, ldb, info, 1, 1, 1);
}
