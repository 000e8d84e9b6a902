// Expert drivers, packed storage (DSPSVX, ZHPSVX, ZSPSVX): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07pbf = svx_routine<double, Storage::Packed, true>("F07PBF");
constexpr auto kF07ppf = svx_routine<std::complex<double>, Storage::Packed, true>("F07PPF");
constexpr auto kF07qpf = svx_routine<std::complex<double>, Storage::Packed, true>("F07QPF");
}  // namespace

extern "C" {
void f07pbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n,
              const int* nrhs, const double* ap, double* afp, int* ipiv, const double* b, const int* ldb, double* x,
              const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info,
              int fact_len, int uplo_len) {
    qv::trace_vendor<kF07pbf>(f07pbfn_, qv::vendor::dspsvx, call_vendor, sorder, fact, uplo, n, nrhs, ap, afp, ipiv, b,
                              ldb, x, ldx, rcond, ferr, berr, work, iwork, info, fact_len, uplo_len);
}
void f07pbf_(const char* fact, const char* uplo, const int* n, const int* nrhs, const double* ap, double* afp,
             int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr,
             double* berr, double* work, int* iwork, int* info, int, int) {
    f07pbft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, uplo, n, nrhs, ap, afp, ipiv, b, ldb, x, ldx, rcond, ferr,
             berr, work, iwork, info, 1, 1);
}
void f07ppft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n,
              const int* nrhs, const qv_complex* ap, qv_complex* afp, int* ipiv, const qv_complex* b, const int* ldb,
              qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork,
              int* info, int fact_len, int uplo_len) {
    qv::trace_vendor<kF07ppf>(f07ppfn_, qv::vendor::zhpsvx, call_vendor, sorder, fact, uplo, n, nrhs, ap, afp, ipiv, b,
                              ldb, x, ldx, rcond, ferr, berr, work, rwork, info, fact_len, uplo_len);
}
void f07ppf_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* afp,
             int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr,
             double* berr, qv_complex* work, double* rwork, int* info, int, int) {
    f07ppft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, uplo, n, nrhs, ap, afp, ipiv, b, ldb, x, ldx, rcond, ferr,
             berr, work, rwork, info, 1, 1);
}
void f07qpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n,
              const int* nrhs, const qv_complex* ap, qv_complex* afp, int* ipiv, const qv_complex* b, const int* ldb,
              qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork,
              int* info, int fact_len, int uplo_len) {
    qv::trace_vendor<kF07qpf>(f07qpfn_, qv::vendor::zspsvx, call_vendor, sorder, fact, uplo, n, nrhs, ap, afp, ipiv, b,
                              ldb, x, ldx, rcond, ferr, berr, work, rwork, info, fact_len, uplo_len);
}
void f07qpf_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* afp,
             int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr,
             double* berr, qv_complex* work, double* rwork, int* info, int, int) {
    f07qpft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, uplo, n, nrhs, ap, afp, ipiv, b, ldb, x, ldx, rcond, ferr,
             berr, work, rwork, info, 1, 1);
}
}  // extern "C"
