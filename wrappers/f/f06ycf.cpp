// Symmetric matrix multiply: entry and trace layer.
#include "../../base/source/f/f06_l3_trace.hpp"
#include "../../base/source/f/f06_l3_vendor.hpp"
#include "qorvex.h"

namespace {
using namespace qv::desc;
using qv::ArgView;
namespace ext = qv::ext;
constexpr qv::Routine kF06ycf{
    .name = "F06YCF",
    .args = args(call_vendor(), sorder(), in<char>("SIDE"), in<char>("UPLO"), in<int>("M"), in<int>("N"),
                 in<double>("ALPHA"),
                 in<double>("A", ext::max0("LDA"),
                            ext::fn(+[](const ArgView& v) { return qv::l3::cols_by(v, "SIDE", "Ll", "M", "Rr", "N"); })),
                 in<int>("LDA"),
                 in<double>("B", ext::max0("LDB"), ext::fn(+[](const ArgView& v) { return qv::l3::cols_max1(v, "N"); })),
                 in<int>("LDB"), in<double>("BETA"),
                 inout<double>("C", ext::max0("LDC"), ext::fn(+[](const ArgView& v) { return qv::l3::cols_max1(v, "N"); })),
                 in<int>("LDC"), routine_name()),
};
}  // namespace

extern "C" void f06ycft_(const int* call_vendor, const int* sorder, const char* side, const char* uplo, const int* m,
                         const int* n, const double* alpha, const double* a, const int* lda, const double* b,
                         const int* ldb, const double* beta, double* c, const int* ldc, const char* routine_name,
                         int side_len, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06ycf>(f06ycfn_, qv::vendor::dsymm, call_vendor, sorder, side, uplo, m, n, alpha, a, lda, b,
                              ldb, beta, c, ldc, routine_name, side_len, uplo_len, routine_name_len);
}

extern "C" void f06ycf_(const char* side, const char* uplo, const int* m, const int* n, const double* alpha,
                        const double* a, const int* lda, const double* b, const int* ldb, const double* beta,
                        double* c, const int* ldc, int side_len, int uplo_len) {
    f06ycft_(&qv::kFalse, &qv::kSorderColumnMajor, side, uplo, m, n, alpha, a, lda, b, ldb, beta, c, ldc,
             "F06YCF/DSYMM", 1, 1, 12);
}
