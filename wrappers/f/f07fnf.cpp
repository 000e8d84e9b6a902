// Complex simple driver, full storage: entry and trace layer, and the published name.
#include "f07f_chol_routines.hpp"
#include "f06_l3_routines.hpp"
#include "qorvex/f07_chol.h"

namespace {
constexpr auto kF07fnf = qv::chol_desc::driver_routine<std::complex<double>, qv::chol_desc::Storage::Full>("F07FNF");
}  // namespace

// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
extern "C" void f07fnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07fnf>(f07fnfn_, qv::l3::own_export<zposv_>, call_vendor, sorder, uplo, n, nrhs, a, lda, b, ldb, info, uplo_len);
}

extern "C" void f07fnf_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int) {
    f07fnft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, b, ldb, info, 1);
}

// The published name: the engine, untraced.
extern "C" void zposv_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int) { f07fnfn_(uplo, n, nrhs, a, lda, b, ldb, info, 1); }
