// Real Cholesky factorisation, full storage: entry and trace layer, and the published name.
#include "f07f_chol_routines.hpp"
#include "f06_l3_routines.hpp"
#include "qorvex/f07_chol.h"

namespace {
constexpr auto kF07fdf = qv::chol_desc::factor_routine<double, qv::chol_desc::Storage::Full>("F07FDF");
}  // namespace

// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
extern "C" void f07fdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len) {
    qv::trace_vendor<kF07fdf>(f07fdfn_, qv::l3::own_export<dpotrf_>, call_vendor, sorder, uplo, n, a, lda, info, uplo_len);
}

extern "C" void f07fdf_(const char* uplo, const int* n, double* a, const int* lda, int* info, int) {
    f07fdft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, info, 1);
}

// The published name: the engine, untraced.
extern "C" void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info, int) { f07fdfn_(uplo, n, a, lda, info, 1); }
