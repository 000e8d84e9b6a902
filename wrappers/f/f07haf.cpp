// Real simple driver, band storage: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07haf = qv::chol_desc::driver_routine<double, qv::chol_desc::Storage::Band>("F07HAF");
}  // namespace

extern "C" void f07haft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07haf>(f07hafn_, qv::vendor::dpbsv, call_vendor, sorder, uplo, n, kd, nrhs, ab, ldab, b, ldb, info, uplo_len);
}

extern "C" void f07haf_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* b, const int* ldb, int* info, int) {
    f07haft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, kd, nrhs, ab, ldab, b, ldb, info, 1);
}
