// Complex triangular solve, triangle in rectangular full packed storage: entry,
// trace layer and the published name.
#include "../../base/source/f/f06_rfp_trace.hpp"
#include "qorvex.h"
#include "qorvex/f06_rfp.h"

namespace {
using namespace qv::desc;
using qv::ArgView;
namespace ext = qv::ext;
constexpr qv::Routine kF06wpf{
    .name = "F06WPF",
    .args = args(call_vendor(), sorder(), in<char>("TRANSR"), in<char>("SIDE"), in<char>("UPLO"), in<char>("TRANS"),
                 in<char>("DIAG"), in<int>("M"), in<int>("N"), in<std::complex<double>>("ALPHA"),
                 in<std::complex<double>>("A", ext::fn(qv::rfp::solve_packed)),
                 inout<std::complex<double>>("B", ext::max0("LDB"), ext::fn(+[](const ArgView& v) { return qv::l3::cols_max1(v, "N"); })),
                 in<int>("LDB")),
};
// With CALL_VENDOR the trace layer calls the published name, this library's
// own export below.
constexpr auto kOwnZtfsm = [](const char* transr, const char* side, const char* uplo, const char* trans,
                              const char* diag, const int* m, const int* n, const qv_complex* alpha, const qv_complex* a,
                              qv_complex* b, const int* ldb, std::size_t, std::size_t, std::size_t, std::size_t,
                              std::size_t) { ztfsm_(transr, side, uplo, trans, diag, m, n, alpha, a, b, ldb, 1, 1, 1, 1, 1); };
}  // namespace

extern "C" void f06wpft_(const int* call_vendor, const int* sorder, const char* transr, const char* side,
                         const char* uplo, const char* trans, const char* diag, const int* m, const int* n,
                         const qv_complex* alpha, const qv_complex* a, qv_complex* b, const int* ldb, int transr_len,
                         int side_len, int uplo_len, int trans_len, int diag_len) {
    qv::trace_vendor<kF06wpf>(f06wpfn_, kOwnZtfsm, call_vendor, sorder, transr, side, uplo, trans, diag, m, n, alpha,
                              a, b, ldb, transr_len, side_len, uplo_len, trans_len, diag_len);
}

extern "C" void f06wpf_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag,
                        const int* m, const int* n, const qv_complex* alpha, const qv_complex* a, qv_complex* b, const int* ldb,
                        int, int, int, int, int) {
    f06wpft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, side, uplo, trans, diag, m, n, alpha, a, b, ldb, 1, 1, 1,
             1, 1);
}

// The published name: the engine, untraced.
extern "C" void ztfsm_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag,
                       const int* m, const int* n, const qv_complex* alpha, const qv_complex* a, qv_complex* b, const int* ldb,
                       int, int, int, int, int) {
    f06wpfn_(transr, side, uplo, trans, diag, m, n, alpha, a, b, ldb, 1, 1, 1, 1, 1);
}
