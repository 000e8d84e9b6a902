// Tridiagonal simple driver, real and complex: entries and trace layers.
#include "f07b_band_routines.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {
constexpr auto kF07caf = qv::band_desc::gt_driver<double>("F07CAF");
constexpr auto kF07cnf = qv::band_desc::gt_driver<std::complex<double>>("F07CNF");
}  // namespace

extern "C" {
void f07caft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, double* dl, double* d, double* du, double* b, const int* ldb, int* info) {
    qv::trace_vendor<kF07caf>(f07cafn_, qv::vendor::dgtsv, call_vendor, sorder, n, nrhs, dl, d, du, b, ldb, info);
}
void f07caf_(const int* n, const int* nrhs, double* dl, double* d, double* du, double* b, const int* ldb, int* info) {
    f07caft_(&qv::kFalse, &qv::kSorderColumnMajor, n, nrhs, dl, d, du, b, ldb, info);
}
void f07cnft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* b, const int* ldb, int* info) {
    qv::trace_vendor<kF07cnf>(f07cnfn_, qv::vendor::zgtsv, call_vendor, sorder, n, nrhs, dl, d, du, b, ldb, info);
}
void f07cnf_(const int* n, const int* nrhs, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* b, const int* ldb, int* info) {
    f07cnft_(&qv::kFalse, &qv::kSorderColumnMajor, n, nrhs, dl, d, du, b, ldb, info);
}
}  // extern "C"
