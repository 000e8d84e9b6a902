// Band simple driver, real and complex: entries and trace layers.
#include "f07b_band_routines.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {
constexpr auto kF07baf = qv::band_desc::gb_driver<double>("F07BAF");
constexpr auto kF07bnf = qv::band_desc::gb_driver<std::complex<double>>("F07BNF");
}  // namespace

extern "C" {
void f07baft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, int* ipiv, double* b, const int* ldb, int* info) {
    qv::trace_vendor<kF07baf>(f07bafn_, qv::vendor::dgbsv, call_vendor, sorder, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info);
}
void f07baf_(const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, int* ipiv, double* b, const int* ldb, int* info) {
    f07baft_(&qv::kFalse, &qv::kSorderColumnMajor, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info);
}
void f07bnft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, int* ipiv, qv_complex* b, const int* ldb, int* info) {
    qv::trace_vendor<kF07bnf>(f07bnfn_, qv::vendor::zgbsv, call_vendor, sorder, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info);
}
void f07bnf_(const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, int* ipiv, qv_complex* b, const int* ldb, int* info) {
    f07bnft_(&qv::kFalse, &qv::kSorderColumnMajor, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info);
}
}  // extern "C"
