// Complex symmetric matrix multiply: entry and trace layer.
#include "f06_l3_routines.hpp"
#include "qorvex/f06_level3.h"
#include "qv/name.hpp"
#include "qv/vendor_level3.hpp"

namespace {
constexpr auto kF06ztf = qv::l3::symm_routine<qv_complex>("F06ZTF");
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
    constexpr qv::Name name{"F06ZTF/ZSYMM"};
    f06ztft_(&qv::kFalse, &qv::kSorderColumnMajor, side, uplo, m, n, alpha, a, lda, b, ldb, beta, c, ldc,
             name.str, 1, 1, name.len);
}
