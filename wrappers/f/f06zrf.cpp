// Hermitian rank-2k update, real beta: entry and trace layer.
#include <cstddef>

#include "../../base/source/f/f06_l3_trace.hpp"
#include "qorvex.h"
#include "qv/vendor_level3.hpp"

namespace {
using namespace qv::desc;
using qv::ArgView;
namespace ext = qv::ext;
constexpr qv::Routine kF06zrf{
    .name = "F06ZRF",
    .args = args(call_vendor(),
                 sorder(),
                 in<char>("UPLO"),
                 in<char>("TRANS"),
                 in<int>("N"),
                 in<int>("K"),
                 in<qv_complex>("ALPHA"),
                 in<qv_complex>("A", ext::max0("LDA"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_by(v, "TRANS", "Nn", "K", "TtCc", "N"); })),
                 in<int>("LDA"),
                 in<qv_complex>("B", ext::max0("LDB"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_by(v, "TRANS", "Nn", "K", "TtCc", "N"); })),
                 in<int>("LDB"),
                 in<double>("BETA"),
                 inout<qv_complex>("C", ext::max0("LDC"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_max1(v, "N"); })),
                 in<int>("LDC"),
                 routine_name()),
};
}  // namespace

extern "C" void f06zrft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const int* n,
                         const int* k, const qv_complex* alpha, const qv_complex* a, const int* lda,
                         const qv_complex* b, const int* ldb, const double* beta, qv_complex* c, const int* ldc,
                         const char* routine_name, int uplo_len, int trans_len, int routine_name_len) {
    qv::trace_vendor<kF06zrf>(f06zrfn_, qv::vendor::zher2k, call_vendor, sorder, uplo, trans, n, k, alpha, a, lda, b,
                              ldb, beta, c, ldc, routine_name, uplo_len, trans_len, routine_name_len);
}

extern "C" void f06zrf_(const char* uplo, const char* trans, const int* n, const int* k, const qv_complex* alpha,
                        const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const double* beta,
                        qv_complex* c, const int* ldc, int uplo_len, int trans_len) {
    f06zrft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, n, k, alpha, a, lda, b, ldb, beta, c, ldc,
             "F06ZRF/ZHER2K", 1, 1, 13);
}
