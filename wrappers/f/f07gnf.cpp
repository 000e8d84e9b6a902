// Complex simple driver, packed storage: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07gnf = qv::chol_desc::driver_routine<std::complex<double>, qv::chol_desc::Storage::Packed>("F07GNF");
}  // namespace

extern "C" void f07gnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07gnf>(f07gnfn_, qv::vendor::zppsv, call_vendor, sorder, uplo, n, nrhs, ap, b, ldb, info, uplo_len);
}

extern "C" void f07gnf_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* b, const int* ldb, int* info, int) {
    f07gnft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, b, ldb, info, 1);
}
