// Complex simple driver, band storage: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07hnf = qv::chol_desc::driver_routine<std::complex<double>, qv::chol_desc::Storage::Band>("F07HNF");
}  // namespace

extern "C" void f07hnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07hnf>(f07hnfn_, qv::vendor::zpbsv, call_vendor, sorder, uplo, n, kd, nrhs, ab, ldab, b, ldb, info, uplo_len);
}

extern "C" void f07hnf_(const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int) {
    f07hnft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, kd, nrhs, ab, ldab, b, ldb, info, 1);
}
