// Cholesky factorisation, rectangular full packed storage, real and complex: entries, trace
// layers and the published names.
#include "f06_l3_routines.hpp"
#include "f07w_rfp_routines.hpp"
#include "qorvex/f07_chol_special.h"

namespace {
constexpr auto kF07wdf = qv::chol_desc::rfp_factor_routine<double>("F07WDF");
constexpr auto kF07wrf = qv::chol_desc::rfp_factor_routine<std::complex<double>>("F07WRF");
}  // namespace

// With CALL_VENDOR the trace layers call the published names, this library's
// own exports below.
extern "C" {
void f07wdft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              double* a, int* info, int transr_len, int uplo_len) {
    qv::trace_vendor<kF07wdf>(f07wdfn_, qv::l3::own_export<dpftrf_>, call_vendor, sorder, transr, uplo, n, a, info,
                              transr_len, uplo_len);
}
void f07wdf_(const char* transr, const char* uplo, const int* n, double* a, int* info, int, int) {
    f07wdft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, a, info, 1, 1);
}
void f07wrft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              qv_complex* a, int* info, int transr_len, int uplo_len) {
    qv::trace_vendor<kF07wrf>(f07wrfn_, qv::l3::own_export<zpftrf_>, call_vendor, sorder, transr, uplo, n, a, info,
                              transr_len, uplo_len);
}
void f07wrf_(const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int, int) {
    f07wrft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, a, info, 1, 1);
}

// The published names: the engines, untraced.
void dpftrf_(const char* transr, const char* uplo, const int* n, double* a, int* info, int, int) {
    f07wdfn_(transr, uplo, n, a, info, 1, 1);
}
void zpftrf_(const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int, int) {
    f07wrfn_(transr, uplo, n, a, info, 1, 1);
}
}  // extern "C"
