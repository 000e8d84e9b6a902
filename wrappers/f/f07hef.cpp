// Real solve with a band Cholesky factor: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07hef = qv::chol_desc::solve_routine<double, qv::chol_desc::Storage::Band>("F07HEF");
}  // namespace

extern "C" void f07heft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, double* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07hef>(f07hefn_, qv::vendor::dpbtrs, call_vendor, sorder, uplo, n, kd, nrhs, ab, ldab, b, ldb, info, uplo_len);
}

extern "C" void f07hef_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, double* b, const int* ldb, int* info, int) {
    f07heft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, kd, nrhs, ab, ldab, b, ldb, info, 1);
}
