// Complex symmetric matrix multiply: entry and trace layer.
#include <cstddef>

#include "../../base/source/f/f06_l3_trace.hpp"
#include "qorvex.h"
#include "qv/vendor_level3.hpp"

namespace {
using namespace qv::desc;
using qv::ArgView;
namespace ext = qv::ext;
constexpr qv::Routine kF06ztf{
    .name = "F06ZTF",
    .args = args(call_vendor(),
                 sorder(),
                 in<char>("SIDE"),
                 in<char>("UPLO"),
                 in<int>("M"),
                 in<int>("N"),
                 in<qv_complex>("ALPHA"),
                 in<qv_complex>("A", ext::max0("LDA"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_by(v, "SIDE", "Ll", "M", "Rr", "N"); })),
                 in<int>("LDA"),
                 in<qv_complex>("B", ext::max0("LDB"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_max1(v, "N"); })),
                 in<int>("LDB"),
                 in<qv_complex>("BETA"),
                 inout<qv_complex>("C", ext::max0("LDC"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_max1(v, "N"); })),
                 in<int>("LDC"),
                 routine_name()),
};
}  // namespace

extern "C" void f06ztft_(const int* call_vendor, const int* sorder, const char* side, const char* uplo, const int* m,
                         const int* n, const qv_complex* alpha, const qv_complex* a, const int* lda,
                         const qv_complex* b, const int* ldb, const qv_complex* beta, qv_complex* c, const int* ldc,
                         const char* routine_name, int side_len, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06ztf>(f06ztfn_, qv::vendor::zsymm, call_vendor, sorder, side, uplo, m, n, alpha, a, lda, b,
                              ldb, beta, c, ldc, routine_name, side_len, uplo_len, routine_name_len);
}

extern "C" void f06ztf_(const char* side, const char* uplo, const int* m, const int* n, const qv_complex* alpha,
                        const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb,
                        const qv_complex* beta, qv_complex* c, const int* ldc, int side_len, int uplo_len) {
    f06ztft_(&qv::kFalse, &qv::kSorderColumnMajor, side, uplo, m, n, alpha, a, lda, b, ldb, beta, c, ldc,
             "F06ZTF/ZSYMM", 1, 1, 12);
}
