// Norm of a real symmetric matrix in rectangular full packed storage: entry,
// trace layer and the published name.
#include "../../base/source/f/f06_rfp_trace.hpp"
#include "qorvex.h"
#include "qorvex/f06_rfp.h"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;
constexpr qv::Routine kF06waf{
    .name = "F06WAF",
    .args = args(call_vendor(), sorder(), in<char>("NORM"), in<char>("TRANSR"), in<char>("UPLO"), in<int>("N"),
                 in<double>("A", ext::fn(qv::rfp::packed_n)), out<double>("WORK", ext::fn(qv::rfp::norm_work))),
    .value = qv::Kind::Real,
};
// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
constexpr auto kOwnDlansf = [](const char* norm, const char* transr, const char* uplo, const int* n, const double* a,
                               double* work, std::size_t, std::size_t, std::size_t) {
    return dlansf_(norm, transr, uplo, n, a, work, 1, 1, 1);
};
}  // namespace

extern "C" double f06waft_(const int* call_vendor, const int* sorder, const char* norm, const char* transr,
                           const char* uplo, const int* n, const double* a, double* work, int norm_len,
                           int transr_len, int uplo_len) {
    return qv::trace_vendor<kF06waf>(f06wafn_, kOwnDlansf, call_vendor, sorder, norm, transr, uplo, n, a, work,
                                     norm_len, transr_len, uplo_len);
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
