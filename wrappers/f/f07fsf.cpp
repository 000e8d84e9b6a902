// Complex solve with a Cholesky factor, full storage: entry and trace layer, and the published name.
#include "f07f_chol_routines.hpp"
#include "f06_l3_routines.hpp"
#include "qorvex/f07_chol.h"

namespace {
constexpr auto kF07fsf = qv::chol_desc::solve_routine<std::complex<double>, qv::chol_desc::Storage::Full>("F07FSF");
}  // namespace

// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
extern "C" void f07fsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07fsf>(f07fsfn_, qv::l3::own_export<zpotrs_>, call_vendor, sorder, uplo, n, nrhs, a, lda, b, ldb, info, uplo_len);
}

extern "C" void f07fsf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int) {
    f07fsft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, b, ldb, info, 1);
}

// The published name: the engine, untraced.
extern "C" void zpotrs_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int) { f07fsfn_(uplo, n, nrhs, a, lda, b, ldb, info, 1); }
