// Complex symmetric rank-2k update: entry and trace layer.
#include "f06_l3_routines.hpp"
#include "qorvex/f06_level3.h"
#include "qv/name.hpp"
#include "qv/vendor_level3.hpp"

namespace {
constexpr auto kF06zwf = qv::l3::rank_2k_routine<qv_complex>("F06ZWF");
}  // namespace

extern "C" void f06zwft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const int* n,
                         const int* k, const qv_complex* alpha, const qv_complex* a, const int* lda,
                         const qv_complex* b, const int* ldb, const qv_complex* beta, qv_complex* c, const int* ldc,
                         const char* routine_name, int uplo_len, int trans_len, int routine_name_len) {
    qv::trace_vendor<kF06zwf>(f06zwfn_, qv::vendor::zsyr2k, call_vendor, sorder, uplo, trans, n, k, alpha, a, lda, b,
                              ldb, beta, c, ldc, routine_name, uplo_len, trans_len, routine_name_len);
}

extern "C" void f06zwf_(const char* uplo, const char* trans, const int* n, const int* k, const qv_complex* alpha,
                        const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb,
                        const qv_complex* beta, qv_complex* c, const int* ldc, int uplo_len, int trans_len) {
    constexpr qv::Name name{"F06ZWF/ZSYR2K"};
    f06zwft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, n, k, alpha, a, lda, b, ldb, beta, c, ldc,
             name.str, 1, 1, name.len);
}
