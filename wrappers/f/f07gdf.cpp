// Real Cholesky factorisation, packed storage: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07gdf = qv::chol_desc::factor_routine<double, qv::chol_desc::Storage::Packed>("F07GDF");
}  // namespace

extern "C" void f07gdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* ap, int* info, int uplo_len) {
    qv::trace_vendor<kF07gdf>(f07gdfn_, qv::vendor::dpptrf, call_vendor, sorder, uplo, n, ap, info, uplo_len);
}

extern "C" void f07gdf_(const char* uplo, const int* n, double* ap, int* info, int) {
    f07gdft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, info, 1);
}
