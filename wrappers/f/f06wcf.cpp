// Real symmetric rank-k update, C in rectangular full packed storage: entry,
// trace layer and the published name.
#include "../../base/source/f/f06_rfp_trace.hpp"
#include "qorvex.h"
#include "qorvex/f06_rfp.h"

namespace {
using namespace qv::desc;
using qv::ArgView;
namespace ext = qv::ext;
constexpr qv::Routine kF06wcf{
    .name = "F06WCF",
    .args = args(call_vendor(), sorder(), in<char>("TRANSR"), in<char>("UPLO"), in<char>("TRANS"), in<int>("N"),
                 in<int>("K"), in<double>("ALPHA"),
                 in<double>("A", ext::max0("LDA"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_by(v, "TRANS", "Nn", "K", "Tt", "N"); })),
                 in<int>("LDA"), in<double>("BETA"), inout<double>("C", ext::fn(qv::rfp::packed_n))),
};
// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
constexpr auto kOwnDsfrk = [](const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
                              const double* alpha, const double* a, const int* lda, const double* beta, double* c,
                              std::size_t, std::size_t, std::size_t) {
    dsfrk_(transr, uplo, trans, n, k, alpha, a, lda, beta, c, 1, 1, 1);
};
}  // namespace

extern "C" void f06wcft_(const int* call_vendor, const int* sorder, const char* transr, const char* uplo,
                         const char* trans, const int* n, const int* k, const double* alpha, const double* a,
                         const int* lda, const double* beta, double* c, int transr_len, int uplo_len, int trans_len) {
    qv::trace_vendor<kF06wcf>(f06wcfn_, kOwnDsfrk, call_vendor, sorder, transr, uplo, trans, n, k, alpha, a, lda,
                              beta, c, transr_len, uplo_len, trans_len);
}

extern "C" void f06wcf_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
                        const double* alpha, const double* a, const int* lda, const double* beta, double* c, int, int,
                        int) {
    f06wcft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, trans, n, k, alpha, a, lda, beta, c, 1, 1, 1);
}

// The published name: the engine, untraced.
extern "C" void dsfrk_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
                       const double* alpha, const double* a, const int* lda, const double* beta, double* c, int, int,
                       int) {
    f06wcfn_(transr, uplo, trans, n, k, alpha, a, lda, beta, c, 1, 1, 1);
}
