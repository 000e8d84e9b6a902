// Triangular solve with several right-hand sides: entry and trace layer.
#include "../../base/source/f/f06_l3_trace.hpp"
#include "../../base/source/f/f06_l3_vendor.hpp"
#include "qorvex.h"

namespace {
using namespace qv::desc;
using qv::ArgView;
namespace ext = qv::ext;
constexpr qv::Routine kF06yjf{
    .name = "F06YJF",
    .args = args(call_vendor(), sorder(), in<char>("SIDE"), in<char>("UPLO"), in<char>("TRANSA"), in<char>("DIAG"),
                 in<int>("M"), in<int>("N"), in<double>("ALPHA"),
                 in<double>("A", ext::max0("LDA"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_by(v, "SIDE", "Ll", "M", "Rr", "N"); })),
                 in<int>("LDA"),
                 inout<double>("B", ext::max0("LDB"), ext::fn(+[](const ArgView& v) { return qv::l3::cols_max1(v, "N"); })),
                 in<int>("LDB"), routine_name()),
};
// With CALL_VENDOR the trace layer calls the published name, which is this
// library's own export below.
constexpr auto kOwnDtrsm = [](const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                              const int* n, const double* alpha, const double* a, const int* lda, double* b,
                              const int* ldb, std::size_t, std::size_t, std::size_t, std::size_t) {
    dtrsm_(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, 1, 1, 1, 1);
};
}  // namespace

extern "C" void f06yjft_(const int* call_vendor, const int* sorder, const char* side, const char* uplo,
                         const char* transa, const char* diag, const int* m, const int* n, const double* alpha,
                         const double* a, const int* lda, double* b, const int* ldb, const char* routine_name,
                         int side_len, int uplo_len, int transa_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06yjf>(f06yjfn_, kOwnDtrsm, call_vendor, sorder, side, uplo, transa, diag, m, n, alpha, a, lda, b,
                              ldb, routine_name, side_len, uplo_len, transa_len, diag_len, routine_name_len);
}

extern "C" void f06yjf_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                        const int* n, const double* alpha, const double* a, const int* lda, double* b, const int* ldb,
                        int side_len, int uplo_len, int transa_len, int diag_len) {
    f06yjft_(&qv::kFalse, &qv::kSorderColumnMajor, side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb,
             "F06YJF/DTRSM", 1, 1, 1, 1, 12);
}

// The published name: the engine, untraced.
extern "C" void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                       const int* n, const double* alpha, const double* a, const int* lda, double* b, const int* ldb,
                       int side_len, int uplo_len, int transa_len, int diag_len) {
    f06yjfn_(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, "F06YJF/DTRSM", 1, 1, 1, 1, 12);
}
