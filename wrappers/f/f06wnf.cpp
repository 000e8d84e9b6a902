// Norm of a complex Hermitian matrix in rectangular full packed storage: entry,
// trace layer and the published name.
#include "../../base/source/f/f06_rfp_trace.hpp"
#include "qorvex.h"
#include "qorvex/f06_rfp.h"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;
constexpr qv::Routine kF06wnf{
    .name = "F06WNF",
    .args = args(call_vendor(), sorder(), in<char>("NORM"), in<char>("TRANSR"), in<char>("UPLO"), in<int>("N"),
                 in<std::complex<double>>("A", ext::fn(qv::rfp::packed_n)), out<double>("WORK", ext::fn(qv::rfp::norm_work))),
    .value = qv::Kind::Real,
};
// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
constexpr auto kOwnZlanhf = [](const char* norm, const char* transr, const char* uplo, const int* n, const qv_complex* a,
                               double* work, std::size_t, std::size_t, std::size_t) {
    return zlanhf_(norm, transr, uplo, n, a, work, 1, 1, 1);
};
}  // namespace

extern "C" double f06wnft_(const int* call_vendor, const int* sorder, const char* norm, const char* transr,
                           const char* uplo, const int* n, const qv_complex* a, double* work, int norm_len,
                           int transr_len, int uplo_len) {
    return qv::trace_vendor<kF06wnf>(f06wnfn_, kOwnZlanhf, call_vendor, sorder, norm, transr, uplo, n, a, work,
                                     norm_len, transr_len, uplo_len);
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
