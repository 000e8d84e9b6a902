// General matrix multiply: entry and trace layer.
#include <cstddef>

#include "../../base/source/f/f06_l3_trace.hpp"
#include "qorvex.h"
#include "qv/vendor.hpp"

namespace {
using namespace qv::desc;
using qv::ArgView;
namespace ext = qv::ext;
constexpr qv::Routine kF06zaf{
    .name = "F06ZAF",
    .args = args(call_vendor(),
                 sorder(),
                 in<char>("TRANSA"),
                 in<char>("TRANSB"),
                 in<int>("M"),
                 in<int>("N"),
                 in<int>("K"),
                 in<qv_complex>("ALPHA"),
                 in<qv_complex>("A", ext::max0("LDA"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_by(v, "TRANSA", "Nn", "K", "TtCc", "M"); })),
                 in<int>("LDA"),
                 in<qv_complex>("B", ext::max0("LDB"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_by(v, "TRANSB", "Nn", "N", "TtCc", "K"); })),
                 in<int>("LDB"),
                 in<qv_complex>("BETA"),
                 inout<qv_complex>("C", ext::max0("LDC"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_max1(v, "N"); })),
                 in<int>("LDC"),
                 routine_name()),
};
}  // namespace

extern "C" void f06zaft_(const int* call_vendor, const int* sorder, const char* transa, const char* transb,
                         const int* m, const int* n, const int* k, const qv_complex* alpha, const qv_complex* a,
                         const int* lda, const qv_complex* b, const int* ldb, const qv_complex* beta, qv_complex* c,
                         const int* ldc, const char* routine_name, int transa_len, int transb_len,
                         int routine_name_len) {
    qv::trace_vendor<kF06zaf>(f06zafn_, qv::vendor::zgemm, call_vendor, sorder, transa, transb, m, n, k, alpha, a,
                              lda, b, ldb, beta, c, ldc, routine_name, transa_len, transb_len, routine_name_len);
}

extern "C" void f06zaf_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
                        const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* b,
                        const int* ldb, const qv_complex* beta, qv_complex* c, const int* ldc, int transa_len,
                        int transb_len) {
    f06zaft_(&qv::kFalse, &qv::kSorderColumnMajor, transa, transb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc,
             "F06ZAF/ZGEMM", 1, 1, 12);
}
