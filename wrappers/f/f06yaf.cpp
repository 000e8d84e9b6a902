// General matrix multiply: entry and trace layer.
#include "f06_l3_routines.hpp"
#include "qorvex/f06_level3.h"
#include "qv/name.hpp"
#include "qv/vendor.hpp"

namespace {
constexpr auto kF06yaf = qv::l3::gemm_routine<double>("F06YAF");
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
    constexpr qv::Name name{"F06YAF/DGEMM"};
    f06yaft_(&qv::kFalse, &qv::kSorderColumnMajor, transa, transb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc,
             name.str, 1, 1, name.len);
}
