// Iterative refinement, packed storage (DSPRFS, ZHPRFS, ZSPRFS): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07phf = rfs_routine<double, Storage::Packed>("F07PHF");
constexpr auto kF07pvf = rfs_routine<std::complex<double>, Storage::Packed>("F07PVF");
constexpr auto kF07qvf = rfs_routine<std::complex<double>, Storage::Packed>("F07QVF");
}  // namespace

extern "C" {
void f07phft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              const double* ap, const double* afp, const int* ipiv, const double* b, const int* ldb, double* x,
              const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07phf>(f07phfn_, qv::vendor::dsprfs, call_vendor, sorder, uplo, n, nrhs, ap, afp, ipiv, b, ldb,
                              x, ldx, ferr, berr, work, iwork, info, uplo_len);
}
void f07phf_(const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp, const int* ipiv,
             const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work,
             int* iwork, int* info, int) {
    f07phft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, afp, ipiv, b, ldb, x, ldx, ferr, berr, work,
             iwork, info, 1);
}
void f07pvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              const qv_complex* ap, const qv_complex* afp, const int* ipiv, const qv_complex* b, const int* ldb,
              qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info,
              int uplo_len) {
    qv::trace_vendor<kF07pvf>(f07pvfn_, qv::vendor::zhprfs, call_vendor, sorder, uplo, n, nrhs, ap, afp, ipiv, b, ldb,
                              x, ldx, ferr, berr, work, rwork, info, uplo_len);
}
void f07pvf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp,
             const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr,
             double* berr, qv_complex* work, double* rwork, int* info, int) {
    f07pvft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, afp, ipiv, b, ldb, x, ldx, ferr, berr, work,
             rwork, info, 1);
}
void f07qvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              const qv_complex* ap, const qv_complex* afp, const int* ipiv, const qv_complex* b, const int* ldb,
              qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info,
              int uplo_len) {
    qv::trace_vendor<kF07qvf>(f07qvfn_, qv::vendor::zsprfs, call_vendor, sorder, uplo, n, nrhs, ap, afp, ipiv, b, ldb,
                              x, ldx, ferr, berr, work, rwork, info, uplo_len);
}
void f07qvf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp,
             const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr,
             double* berr, qv_complex* work, double* rwork, int* info, int) {
    f07qvft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, afp, ipiv, b, ldb, x, ldx, ferr, berr, work,
             rwork, info, 1);
}
}  // extern "C"
