// Real solve with a Cholesky factor, full storage: entry and trace layer, and the published name.
#include "f07f_chol_routines.hpp"
#include "f06_l3_routines.hpp"
#include "qorvex/f07_chol.h"

namespace {
constexpr auto kF07fef = qv::chol_desc::solve_routine<double, qv::chol_desc::Storage::Full>("F07FEF");
}  // namespace

// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
extern "C" void f07feft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07fef>(f07fefn_, qv::l3::own_export<dpotrs_>, call_vendor, sorder, uplo, n, nrhs, a, lda, b, ldb, info, uplo_len);
}

extern "C" void f07fef_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb, int* info, int) {
    f07feft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, b, ldb, info, 1);
}

// The published name: the engine, untraced.
extern "C" void dpotrs_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb, int* info, int) { f07fefn_(uplo, n, nrhs, a, lda, b, ldb, info, 1); }
