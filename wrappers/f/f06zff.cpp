// Complex triangular matrix multiply: entry and trace layer.
#include "f06_l3_routines.hpp"
#include "qorvex/f06_level3.h"
#include "qv/name.hpp"
#include "qv/vendor_level3.hpp"

namespace {
constexpr auto kF06zff = qv::l3::triangular_routine<qv_complex>("F06ZFF");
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
    constexpr qv::Name name{"F06ZFF/ZTRMM"};
    f06zfft_(&qv::kFalse, &qv::kSorderColumnMajor, side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb,
             name.str, 1, 1, 1, 1, name.len);
}
