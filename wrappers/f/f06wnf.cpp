// Norm of a complex Hermitian matrix in rectangular full packed storage: entry,
// trace layer and the published name.
#include "f06_rfp_routines.hpp"
#include "qorvex/f06_rfp.h"

namespace {
constexpr auto kF06wnf = qv::rfp::norm_routine<qv_complex>("F06WNF");
}  // namespace

// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
extern "C" double f06wnft_(const int* call_vendor, const int* sorder, const char* norm, const char* transr,
                           const char* uplo, const int* n, const qv_complex* a, double* work, int norm_len,
                           int transr_len, int uplo_len) {
    return qv::trace_vendor<kF06wnf>(f06wnfn_, qv::l3::own_export<zlanhf_>, call_vendor, sorder, norm, transr, uplo, n,
                                     a, work, norm_len, transr_len, uplo_len);
}

extern "C" double f06wnf_(const char* norm, const char* transr, const char* uplo, const int* n, const qv_complex* a,
                          double* work, int, int, int) {
    return f06wnft_(&qv::kFalse, &qv::kSorderColumnMajor, norm, transr, uplo, n, a, work, 1, 1, 1);
}

// The published name: the engine, untraced.
extern "C" double zlanhf_(const char* norm, const char* transr, const char* uplo, const int* n, const qv_complex* a,
                          double* work, int, int, int) {
    return f06wnfn_(norm, transr, uplo, n, a, work, 1, 1, 1);
}
