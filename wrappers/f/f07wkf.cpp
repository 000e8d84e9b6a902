// Inverse of a triangular matrix, rectangular full packed storage, real and
// complex: entries, trace layers and the published names.
#include "f06_l3_routines.hpp"
#include "f07w_rfp_routines.hpp"
#include "qorvex/f07_chol_special.h"

namespace {
constexpr auto kF07wkf = qv::chol_desc::rfp_tri_routine<double>("F07WKF");
constexpr auto kF07wxf = qv::chol_desc::rfp_tri_routine<std::complex<double>>("F07WXF");
}  // namespace

// With CALL_VENDOR the trace layers call the published names, this library's
// own exports below.
extern "C" {
void f07wkft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo,
              const char* diag, const int* n, double* a, int* info, int transr_len, int uplo_len, int diag_len) {
    qv::trace_vendor<kF07wkf>(f07wkfn_, qv::l3::own_export<dtftri_>, call_vendor, sorder, transr, uplo, diag, n, a,
                              info, transr_len, uplo_len, diag_len);
}
void f07wkf_(const char* transr, const char* uplo, const char* diag, const int* n, double* a, int* info, int, int,
             int) {
    f07wkft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, diag, n, a, info, 1, 1, 1);
}
void f07wxft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo,
              const char* diag, const int* n, qv_complex* a, int* info, int transr_len, int uplo_len, int diag_len) {
    qv::trace_vendor<kF07wxf>(f07wxfn_, qv::l3::own_export<ztftri_>, call_vendor, sorder, transr, uplo, diag, n, a,
                              info, transr_len, uplo_len, diag_len);
}
void f07wxf_(const char* transr, const char* uplo, const char* diag, const int* n, qv_complex* a, int* info, int, int,
             int) {
    f07wxft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, diag, n, a, info, 1, 1, 1);
}

// The published names: the engines, untraced.
void dtftri_(const char* transr, const char* uplo, const char* diag, const int* n, double* a, int* info, int, int,
             int) {
    f07wkfn_(transr, uplo, diag, n, a, info, 1, 1, 1);
}
void ztftri_(const char* transr, const char* uplo, const char* diag, const int* n, qv_complex* a, int* info, int, int,
             int) {
    f07wxfn_(transr, uplo, diag, n, a, info, 1, 1, 1);
}
}  // extern "C"
