// Equilibration factors, packed storage, real and complex: entries and trace layers.
#include "f07f_chol_expert_routines.hpp"
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

namespace {
constexpr auto kF07gff = qv::chol_desc::equilibrate_routine<double, qv::chol_desc::Storage::Packed>("F07GFF");
constexpr auto kF07gtf = qv::chol_desc::equilibrate_routine<std::complex<double>, qv::chol_desc::Storage::Packed>("F07GTF");
}  // namespace

extern "C" {
void f07gfft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* ap, double* s, double* scond, double* amax, int* info, int uplo_len) {
    qv::trace_vendor<kF07gff>(f07gffn_, qv::vendor::dppequ, call_vendor, sorder, uplo, n, ap, s, scond, amax, info, uplo_len);
}
void f07gff_(const char* uplo, const int* n, const double* ap, double* s, double* scond, double* amax, int* info, int) {
    f07gfft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, s, scond, amax, info, 1);
}
void f07gtft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* ap, double* s, double* scond, double* amax, int* info, int uplo_len) {
    qv::trace_vendor<kF07gtf>(f07gtfn_, qv::vendor::zppequ, call_vendor, sorder, uplo, n, ap, s, scond, amax, info, uplo_len);
}
void f07gtf_(const char* uplo, const int* n, const qv_complex* ap, double* s, double* scond, double* amax, int* info, int) {
    f07gtft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, s, scond, amax, info, 1);
}
}  // extern "C"
