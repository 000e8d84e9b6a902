// Symmetric matrix multiply: entry and trace layer.
#include "f/f06_l3_vendor.hpp"
#include "f06_l3_routines.hpp"
#include "qorvex/f06_level3.h"
#include "qv/name.hpp"

namespace {
constexpr auto kF06ycf = qv::l3::symm_routine<double>("F06YCF");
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
    constexpr qv::Name name{"F06YCF/DSYMM"};
    f06ycft_(&qv::kFalse, &qv::kSorderColumnMajor, side, uplo, m, n, alpha, a, lda, b, ldb, beta, c, ldc,
             name.str, 1, 1, name.len);
}
