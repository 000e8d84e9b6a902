// Solve with a Cholesky factor, rectangular full packed storage, real and
// complex: entries, trace layers and the published names.
#include "f06_l3_routines.hpp"
#include "f07w_rfp_routines.hpp"
#include "qorvex/f07_chol_special.h"

namespace {
constexpr auto kF07wef = qv::chol_desc::rfp_solve_routine<double>("F07WEF");
constexpr auto kF07wsf = qv::chol_desc::rfp_solve_routine<std::complex<double>>("F07WSF");
}  // namespace

// With CALL_VENDOR the trace layers call the published names, this library's
// own exports below.
extern "C" {
void f07weft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              const int* nrhs, const double* a, double* b, const int* ldb, int* info, int transr_len, int uplo_len) {
    qv::trace_vendor<kF07wef>(f07wefn_, qv::l3::own_export<dpftrs_>, call_vendor, sorder, transr, uplo, n, nrhs, a, b,
                              ldb, info, transr_len, uplo_len);
}
void f07wef_(const char* transr, const char* uplo, const int* n, const int* nrhs, const double* a, double* b,
             const int* ldb, int* info, int, int) {
    f07weft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, nrhs, a, b, ldb, info, 1, 1);
}
void f07wsft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              const int* nrhs, const qv_complex* a, qv_complex* b, const int* ldb, int* info, int transr_len,
              int uplo_len) {
    qv::trace_vendor<kF07wsf>(f07wsfn_, qv::l3::own_export<zpftrs_>, call_vendor, sorder, transr, uplo, n, nrhs, a, b,
                              ldb, info, transr_len, uplo_len);
}
void f07wsf_(const char* transr, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, qv_complex* b,
             const int* ldb, int* info, int, int) {
    f07wsft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, nrhs, a, b, ldb, info, 1, 1);
}

// The published names: the engines, untraced.
void dpftrs_(const char* transr, const char* uplo, const int* n, const int* nrhs, const double* a, double* b,
             const int* ldb, int* info, int, int) {
    f07wefn_(transr, uplo, n, nrhs, a, b, ldb, info, 1, 1);
}
void zpftrs_(const char* transr, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, qv_complex* b,
             const int* ldb, int* info, int, int) {
    f07wsfn_(transr, uplo, n, nrhs, a, b, ldb, info, 1, 1);
}
}  // extern "C"
