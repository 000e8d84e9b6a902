// Real simple driver, packed storage: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07gaf = qv::chol_desc::driver_routine<double, qv::chol_desc::Storage::Packed>("F07GAF");
}  // namespace

extern "C" void f07gaft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, double* ap, double* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07gaf>(f07gafn_, qv::vendor::dppsv, call_vendor, sorder, uplo, n, nrhs, ap, b, ldb, info, uplo_len);
}

extern "C" void f07gaf_(const char* uplo, const int* n, const int* nrhs, double* ap, double* b, const int* ldb, int* info, int) {
    f07gaft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, b, ldb, info, 1);
}
