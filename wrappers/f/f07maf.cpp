// Simple drivers, full storage (DSYSV, ZHESV, ZSYSV): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07maf = sv_routine<double, Storage::Full>("F07MAF");
constexpr auto kF07mnf = sv_routine<std::complex<double>, Storage::Full>("F07MNF");
constexpr auto kF07nnf = sv_routine<std::complex<double>, Storage::Full>("F07NNF");
}  // namespace

extern "C" {
void f07maft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              double* a, const int* lda, int* ipiv, double* b, const int* ldb, double* work, const int* lwork,
              int* info, int uplo_len) {
    qv::trace_vendor<kF07maf>(f07mafn_, qv::vendor::dsysv, call_vendor, sorder, uplo, n, nrhs, a, lda, ipiv, b, ldb,
                              work, lwork, info, uplo_len);
}
void f07maf_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b,
             const int* ldb, double* work, const int* lwork, int* info, int) {
    f07maft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, ipiv, b, ldb, work, lwork, info, 1);
}
void f07mnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, qv_complex* work,
              const int* lwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07mnf>(f07mnfn_, qv::vendor::zhesv, call_vendor, sorder, uplo, n, nrhs, a, lda, ipiv, b, ldb,
                              work, lwork, info, uplo_len);
}
void f07mnf_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b,
             const int* ldb, qv_complex* work, const int* lwork, int* info, int) {
    f07mnft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, ipiv, b, ldb, work, lwork, info, 1);
}
void f07nnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, qv_complex* work,
              const int* lwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07nnf>(f07nnfn_, qv::vendor::zsysv, call_vendor, sorder, uplo, n, nrhs, a, lda, ipiv, b, ldb,
                              work, lwork, info, uplo_len);
}
void f07nnf_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b,
             const int* ldb, qv_complex* work, const int* lwork, int* info, int) {
    f07nnft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, ipiv, b, ldb, work, lwork, info, 1);
}
}  // extern "C"
