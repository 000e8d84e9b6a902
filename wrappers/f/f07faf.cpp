// Real simple driver, full storage: entry and trace layer, and the published name.
#include "f07f_chol_routines.hpp"
#include "f06_l3_routines.hpp"
#include "qorvex/f07_chol.h"

namespace {
constexpr auto kF07faf = qv::chol_desc::driver_routine<double, qv::chol_desc::Storage::Full>("F07FAF");
}  // namespace

// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
extern "C" void f07faft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07faf>(f07fafn_, qv::l3::own_export<dposv_>, call_vendor, sorder, uplo, n, nrhs, a, lda, b, ldb, info, uplo_len);
}

extern "C" void f07faf_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb, int* info, int) {
    f07faft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, b, ldb, info, 1);
}

// The published name: the engine, untraced.
extern "C" void dposv_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb, int* info, int) { f07fafn_(uplo, n, nrhs, a, lda, b, ldb, info, 1); }
