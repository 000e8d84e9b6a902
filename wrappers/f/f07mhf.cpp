// Iterative refinement, full storage (DSYRFS, ZHERFS, ZSYRFS): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07mhf = rfs_routine<double, Storage::Full>("F07MHF");
constexpr auto kF07mvf = rfs_routine<std::complex<double>, Storage::Full>("F07MVF");
constexpr auto kF07nvf = rfs_routine<std::complex<double>, Storage::Full>("F07NVF");
}  // namespace

extern "C" {
void f07mhft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              const double* a, const int* lda, const double* af, const int* ldaf, const int* ipiv, const double* b,
              const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork,
              int* info, int uplo_len) {
    qv::trace_vendor<kF07mhf>(f07mhfn_, qv::vendor::dsyrfs, call_vendor, sorder, uplo, n, nrhs, a, lda, af, ldaf, ipiv,
                              b, ldb, x, ldx, ferr, berr, work, iwork, info, uplo_len);
}
void f07mhf_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const double* af,
             const int* ldaf, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr,
             double* berr, double* work, int* iwork, int* info, int) {
    f07mhft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, ferr, berr,
             work, iwork, info, 1);
}
void f07mvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const int* ipiv,
              const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr,
              qv_complex* work, double* rwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07mvf>(f07mvfn_, qv::vendor::zherfs, call_vendor, sorder, uplo, n, nrhs, a, lda, af, ldaf, ipiv,
                              b, ldb, x, ldx, ferr, berr, work, rwork, info, uplo_len);
}
void f07mvf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af,
             const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx,
             double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    f07mvft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, ferr, berr,
             work, rwork, info, 1);
}
void f07nvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const int* ipiv,
              const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr,
              qv_complex* work, double* rwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07nvf>(f07nvfn_, qv::vendor::zsyrfs, call_vendor, sorder, uplo, n, nrhs, a, lda, af, ldaf, ipiv,
                              b, ldb, x, ldx, ferr, berr, work, rwork, info, uplo_len);
}
void f07nvf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af,
             const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx,
             double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    f07nvft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, ferr, berr,
             work, rwork, info, 1);
}
}  // extern "C"
