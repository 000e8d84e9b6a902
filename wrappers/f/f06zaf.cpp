// General matrix multiply: entry and trace layer.
#include "f06_l3_routines.hpp"
#include "qorvex/f06_level3.h"
#include "qv/name.hpp"
#include "qv/vendor.hpp"

namespace {
constexpr auto kF06zaf = qv::l3::gemm_routine<qv_complex>("F06ZAF");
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
    constexpr qv::Name name{"F06ZAF/ZGEMM"};
    f06zaft_(&qv::kFalse, &qv::kSorderColumnMajor, transa, transb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc,
             name.str, 1, 1, name.len);
}
