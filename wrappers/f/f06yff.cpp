// Triangular matrix multiply: entry and trace layer.
#include "f/f06_l3_vendor.hpp"
#include "f06_l3_routines.hpp"
#include "qorvex/f06_level3.h"
#include "qv/name.hpp"

namespace {
constexpr auto kF06yff = qv::l3::triangular_routine<double>("F06YFF");
}  // namespace

extern "C" void f06yfft_(const int* call_vendor, const int* sorder, const char* side, const char* uplo,
                         const char* transa, const char* diag, const int* m, const int* n, const double* alpha,
                         const double* a, const int* lda, double* b, const int* ldb, const char* routine_name,
                         int side_len, int uplo_len, int transa_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06yff>(f06yffn_, qv::vendor::dtrmm, call_vendor, sorder, side, uplo, transa, diag, m, n, alpha, a, lda, b,
                              ldb, routine_name, side_len, uplo_len, transa_len, diag_len, routine_name_len);
}

extern "C" void f06yff_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                        const int* n, const double* alpha, const double* a, const int* lda, double* b, const int* ldb,
                        int side_len, int uplo_len, int transa_len, int diag_len) {
    constexpr qv::Name name{"F06YFF/DTRMM"};
    f06yfft_(&qv::kFalse, &qv::kSorderColumnMajor, side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb,
             name.str, 1, 1, 1, 1, name.len);
}
