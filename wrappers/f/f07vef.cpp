// Real triangular solve, band storage: entry and trace layer.
#include "f07_tri_routines.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {
constexpr auto kF07vef = qv::tri_desc::solve_routine<double, qv::tri_desc::Storage::Band>("F07VEF");
}  // namespace

extern "C" void f07veft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, double* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len) {
    qv::trace_vendor<kF07vef>(f07vefn_, qv::vendor::dtbtrs, call_vendor, sorder, uplo, trans, diag, n, kd, nrhs, ab, ldab, b, ldb, info, uplo_len, trans_len, diag_len);
}

extern "C" void f07vef_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, double* b, const int* ldb, int* info, int, int, int) {
    f07veft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, kd, nrhs, ab, ldab, b, ldb, info, 1, 1, 1);
}
