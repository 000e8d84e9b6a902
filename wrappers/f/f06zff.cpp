// Complex triangular matrix multiply: entry and trace layer.
#include <cstddef>

#include "../../base/source/f/f06_l3_trace.hpp"
#include "qorvex.h"
#include "qv/vendor_level3.hpp"

namespace {
using namespace qv::desc;
using qv::ArgView;
namespace ext = qv::ext;
constexpr qv::Routine kF06zff{
    .name = "F06ZFF",
    .args = args(call_vendor(),
                 sorder(),
                 in<char>("SIDE"),
                 in<char>("UPLO"),
                 in<char>("TRANSA"),
                 in<char>("DIAG"),
                 in<int>("M"),
                 in<int>("N"),
                 in<qv_complex>("ALPHA"),
                 in<qv_complex>("A", ext::max0("LDA"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_by(v, "SIDE", "Ll", "M", "Rr", "N"); })),
                 in<int>("LDA"),
                 inout<qv_complex>("B", ext::max0("LDB"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_max1(v, "N"); })),
                 in<int>("LDB"),
                 routine_name()),
};
}  // namespace

extern "C" void f06zfft_(const int* call_vendor, const int* sorder, const char* side, const char* uplo,
                         const char* transa, const char* diag, const int* m, const int* n, const qv_complex* alpha,
                         const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, const char* routine_name,
                         int side_len, int uplo_len, int transa_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06zff>(f06zffn_, qv::vendor::ztrmm, call_vendor, sorder, side, uplo, transa, diag, m, n, alpha,
                              a, lda, b, ldb, routine_name, side_len, uplo_len, transa_len, diag_len,
                              routine_name_len);
}

extern "C" void f06zff_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                        const int* n, const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b,
                        const int* ldb, int side_len, int uplo_len, int transa_len, int diag_len) {
    f06zfft_(&qv::kFalse, &qv::kSorderColumnMajor, side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb,
             "F06ZFF/ZTRMM", 1, 1, 1, 1, 12);
}
