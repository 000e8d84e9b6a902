// Real triangular solve, packed storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07uef = qv::tri_desc::solve_routine<double, qv::tri_desc::Storage::Packed>("F07UEF");
}  // namespace

extern "C" void f07ueft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len) {
    qv::trace_vendor<kF07uef>(f07uefn_, qv::vendor::dtptrs, call_vendor, sorder, uplo, trans, diag, n, nrhs, ap, b, ldb, info, uplo_len, trans_len, diag_len);
}

extern "C" void f07uef_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb, int* info, int, int, int) {
    f07ueft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, nrhs, ap, b, ldb, info, 1, 1, 1);
}
