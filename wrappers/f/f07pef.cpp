// Solves with the factorisation, packed storage (DSPTRS, ZHPTRS, ZSPTRS): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07pef = trs_routine<double, Storage::Packed>("F07PEF");
constexpr auto kF07psf = trs_routine<std::complex<double>, Storage::Packed>("F07PSF");
constexpr auto kF07qsf = trs_routine<std::complex<double>, Storage::Packed>("F07QSF");
}  // namespace

extern "C" {
void f07peft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              const double* ap, const int* ipiv, double* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07pef>(f07pefn_, qv::vendor::dsptrs, call_vendor, sorder, uplo, n, nrhs, ap, ipiv, b, ldb, info,
                              uplo_len);
}
void f07pef_(const char* uplo, const int* n, const int* nrhs, const double* ap, const int* ipiv, double* b,
             const int* ldb, int* info, int) {
    f07peft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, ipiv, b, ldb, info, 1);
}
void f07psft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              const qv_complex* ap, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07psf>(f07psfn_, qv::vendor::zhptrs, call_vendor, sorder, uplo, n, nrhs, ap, ipiv, b, ldb, info,
                              uplo_len);
}
void f07psf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const int* ipiv, qv_complex* b,
             const int* ldb, int* info, int) {
    f07psft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, ipiv, b, ldb, info, 1);
}
void f07qsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              const qv_complex* ap, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07qsf>(f07qsfn_, qv::vendor::zsptrs, call_vendor, sorder, uplo, n, nrhs, ap, ipiv, b, ldb, info,
                              uplo_len);
}
void f07qsf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const int* ipiv, qv_complex* b,
             const int* ldb, int* info, int) {
    f07qsft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, ipiv, b, ldb, info, 1);
}
}  // extern "C"
