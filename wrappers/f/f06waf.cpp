// Norm of a real symmetric matrix in rectangular full packed storage: entry,
// trace layer and the published name.
#include "f06_rfp_routines.hpp"
#include "qorvex/f06_rfp.h"

namespace {
constexpr auto kF06waf = qv::rfp::norm_routine<double>("F06WAF");
}  // namespace

// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
extern "C" double f06waft_(const int* call_vendor, const int* sorder, const char* norm, const char* transr,
                           const char* uplo, const int* n, const double* a, double* work, int norm_len,
                           int transr_len, int uplo_len) {
    return qv::trace_vendor<kF06waf>(f06wafn_, qv::l3::own_export<dlansf_>, call_vendor, sorder, norm, transr, uplo, n,
                                     a, work, norm_len, transr_len, uplo_len);
}

extern "C" double f06waf_(const char* norm, const char* transr, const char* uplo, const int* n, const double* a,
                          double* work, int, int, int) {
    return f06waft_(&qv::kFalse, &qv::kSorderColumnMajor, norm, transr, uplo, n, a, work, 1, 1, 1);
}

// The published name: the engine, untraced.
extern "C" double dlansf_(const char* norm, const char* transr, const char* uplo, const int* n, const double* a,
                          double* work, int, int, int) {
    return f06wafn_(norm, transr, uplo, n, a, work, 1, 1, 1);
}
