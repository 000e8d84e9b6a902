// Real Cholesky factorisation, band storage: entry and trace layer.
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol.h"
#include "qv/vendor_chol.hpp"

namespace {
constexpr auto kF07hdf = qv::chol_desc::factor_routine<double, qv::chol_desc::Storage::Band>("F07HDF");
}  // namespace

extern "C" void f07hdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info, int uplo_len) {
    qv::trace_vendor<kF07hdf>(f07hdfn_, qv::vendor::dpbtrf, call_vendor, sorder, uplo, n, kd, ab, ldab, info, uplo_len);
}

extern "C" void f07hdf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info, int) {
    f07hdft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, kd, ab, ldab, info, 1);
}
