// Band equilibration, real and complex: entries and trace layers.
#include "f07b_band_routines.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {
constexpr auto kF07bff = qv::band_desc::gb_equilibrate<double>("F07BFF");
constexpr auto kF07btf = qv::band_desc::gb_equilibrate<std::complex<double>>("F07BTF");
}  // namespace

extern "C" {
void f07bfft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info) {
    qv::trace_vendor<kF07bff>(f07bffn_, qv::vendor::dgbequ, call_vendor, sorder, m, n, kl, ku, ab, ldab, r, c, rowcnd, colcnd, amax, info);
}
void f07bff_(const int* m, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info) {
    f07bfft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, kl, ku, ab, ldab, r, c, rowcnd, colcnd, amax, info);
}
void f07btft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info) {
    qv::trace_vendor<kF07btf>(f07btfn_, qv::vendor::zgbequ, call_vendor, sorder, m, n, kl, ku, ab, ldab, r, c, rowcnd, colcnd, amax, info);
}
void f07btf_(const int* m, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info) {
    f07btft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, kl, ku, ab, ldab, r, c, rowcnd, colcnd, amax, info);
}
}  // extern "C"
