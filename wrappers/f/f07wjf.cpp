// Inverse from a Cholesky factor, rectangular full packed storage, real and
// complex: entries, trace layers and the published names.
#include "f06_l3_routines.hpp"
#include "f07w_rfp_routines.hpp"
#include "qorvex/f07_chol_special.h"

namespace {
constexpr auto kF07wjf = qv::chol_desc::rfp_factor_routine<double>("F07WJF");
constexpr auto kF07wwf = qv::chol_desc::rfp_factor_routine<std::complex<double>>("F07WWF");
}  // namespace

// With CALL_VENDOR the trace layers call the published names, this library's
// own exports below.
extern "C" {
void f07wjft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              double* a, int* info, int transr_len, int uplo_len) {
    qv::trace_vendor<kF07wjf>(f07wjfn_, qv::l3::own_export<dpftri_>, call_vendor, sorder, transr, uplo, n, a, info,
                              transr_len, uplo_len);
}
void f07wjf_(const char* transr, const char* uplo, const int* n, double* a, int* info, int, int) {
    f07wjft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, a, info, 1, 1);
}
void f07wwft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              qv_complex* a, int* info, int transr_len, int uplo_len) {
    qv::trace_vendor<kF07wwf>(f07wwfn_, qv::l3::own_export<zpftri_>, call_vendor, sorder, transr, uplo, n, a, info,
                              transr_len, uplo_len);
}
void f07wwf_(const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int, int) {
    f07wwft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, a, info, 1, 1);
}

// The published names: the engines, untraced.
void dpftri_(const char* transr, const char* uplo, const int* n, double* a, int* info, int, int) {
    f07wjfn_(transr, uplo, n, a, info, 1, 1);
}
void zpftri_(const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int, int) {
    f07wwfn_(transr, uplo, n, a, info, 1, 1);
}
}  // extern "C"
