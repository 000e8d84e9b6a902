// Complex Hermitian rank-k update, C in rectangular full packed storage: entry,
// trace layer and the published name.
#include "../../base/source/f/f06_rfp_trace.hpp"
#include "qorvex.h"
#include "qorvex/f06_rfp.h"

namespace {
using namespace qv::desc;
using qv::ArgView;
namespace ext = qv::ext;
constexpr qv::Routine kF06wqf{
    .name = "F06WQF",
    .args = args(call_vendor(), sorder(), in<char>("TRANSR"), in<char>("UPLO"), in<char>("TRANS"), in<int>("N"),
                 in<int>("K"), in<double>("ALPHA"),
                 in<std::complex<double>>("A", ext::max0("LDA"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_by(v, "TRANS", "Nn", "K", "Cc", "N"); })),
                 in<int>("LDA"), in<double>("BETA"), inout<std::complex<double>>("C", ext::fn(qv::rfp::packed_n))),
};
// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
constexpr auto kOwnZhfrk = [](const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
                              const double* alpha, const qv_complex* a, const int* lda, const double* beta, qv_complex* c,
                              std::size_t, std::size_t, std::size_t) {
    zhfrk_(transr, uplo, trans, n, k, alpha, a, lda, beta, c, 1, 1, 1);
};
}  // namespace

extern "C" void f06wqft_(const int* call_vendor, const int* sorder, const char* transr, const char* uplo,
                         const char* trans, const int* n, const int* k, const double* alpha, const qv_complex* a,
                         const int* lda, const double* beta, qv_complex* c, int transr_len, int uplo_len, int trans_len) {
    qv::trace_vendor<kF06wqf>(f06wqfn_, kOwnZhfrk, call_vendor, sorder, transr, uplo, trans, n, k, alpha, a, lda,
                              beta, c, transr_len, uplo_len, trans_len);
}

extern "C" void f06wqf_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
                        const double* alpha, const qv_complex* a, const int* lda, const double* beta, qv_complex* c, int, int,
                        int) {
    f06wqft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, trans, n, k, alpha, a, lda, beta, c, 1, 1, 1);
}

// The published name: the engine, untraced.
extern "C" void zhfrk_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
                       const double* alpha, const qv_complex* a, const int* lda, const double* beta, qv_complex* c, int, int,
                       int) {
    f06wqfn_(transr, uplo, trans, n, k, alpha, a, lda, beta, c, 1, 1, 1);
}
