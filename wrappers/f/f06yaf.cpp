// General matrix multiply: entry and trace layer.
#include "../../base/source/f/f06_l3_trace.hpp"
#include "qorvex.h"
#include "qv/vendor.hpp"

namespace {
using namespace qv::desc;
using qv::ArgView;
namespace ext = qv::ext;
constexpr qv::Routine kF06yaf{
    .name = "F06YAF",
    .args = args(call_vendor(), sorder(), in<char>("TRANSA"), in<char>("TRANSB"), in<int>("M"), in<int>("N"),
                 in<int>("K"), in<double>("ALPHA"),
                 in<double>("A", ext::max0("LDA"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_by(v, "TRANSA", "Nn", "K", "TtCc", "M"); })),
                 in<int>("LDA"),
                 in<double>("B", ext::max0("LDB"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_by(v, "TRANSB", "Nn", "N", "TtCc", "K"); })),
                 in<int>("LDB"), in<double>("BETA"),
                 inout<double>("C", ext::max0("LDC"), ext::fn(+[](const ArgView& v) { return qv::l3::cols_max1(v, "N"); })),
                 in<int>("LDC"), routine_name()),
};
}  // namespace

extern "C" void f06yaft_(const int* call_vendor, const int* sorder, const char* transa, const char* transb,
                         const int* m, const int* n, const int* k, const double* alpha, const double* a,
                         const int* lda, const double* b, const int* ldb, const double* beta, double* c,
                         const int* ldc, const char* routine_name, int transa_len, int transb_len,
                         int routine_name_len) {
    qv::trace_vendor<kF06yaf>(f06yafn_, qv::vendor::dgemm, call_vendor, sorder, transa, transb, m, n, k, alpha, a,
                              lda, b, ldb, beta, c, ldc, routine_name, transa_len, transb_len, routine_name_len);
}

extern "C" void f06yaf_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
                        const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
                        const double* beta, double* c, const int* ldc, int transa_len, int transb_len) {
    f06yaft_(&qv::kFalse, &qv::kSorderColumnMajor, transa, transb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc,
             "F06YAF/DGEMM", 1, 1, 12);
}
