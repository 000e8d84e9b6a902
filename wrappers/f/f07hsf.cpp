// Complex solve with a band Cholesky factor: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07hsf = qv::chol_desc::solve_routine<std::complex<double>, qv::chol_desc::Storage::Band>("F07HSF");
}  // namespace

extern "C" void f07hsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07hsf>(f07hsfn_, qv::vendor::zpbtrs, call_vendor, sorder, uplo, n, kd, nrhs, ab, ldab, b, ldb, info, uplo_len);
}

extern "C" void f07hsf_(const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int) {
    f07hsft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, kd, nrhs, ab, ldab, b, ldb, info, 1);
}
