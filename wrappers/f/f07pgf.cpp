// Condition estimates, packed storage (DSPCON, ZHPCON, ZSPCON): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07pgf = con_routine<double, Storage::Packed>("F07PGF");
constexpr auto kF07puf = con_routine<std::complex<double>, Storage::Packed>("F07PUF");
constexpr auto kF07quf = con_routine<std::complex<double>, Storage::Packed>("F07QUF");
}  // namespace

extern "C" {
void f07pgft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* ap,
              const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len) {
    qv::trace_vendor<kF07pgf>(f07pgfn_, qv::vendor::dspcon, call_vendor, sorder, uplo, n, ap, ipiv, anorm, rcond, work,
                              iwork, info, uplo_len);
}
void f07pgf_(const char* uplo, const int* n, const double* ap, const int* ipiv, const double* anorm, double* rcond,
             double* work, int* iwork, int* info, int) {
    f07pgft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, ipiv, anorm, rcond, work, iwork, info, 1);
}
void f07puft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* ap,
              const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len) {
    qv::trace_vendor<kF07puf>(f07pufn_, qv::vendor::zhpcon, call_vendor, sorder, uplo, n, ap, ipiv, anorm, rcond, work,
                              info, uplo_len);
}
void f07puf_(const char* uplo, const int* n, const qv_complex* ap, const int* ipiv, const double* anorm, double* rcond,
             qv_complex* work, int* info, int) {
    f07puft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, ipiv, anorm, rcond, work, info, 1);
}
void f07quft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* ap,
              const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len) {
    qv::trace_vendor<kF07quf>(f07qufn_, qv::vendor::zspcon, call_vendor, sorder, uplo, n, ap, ipiv, anorm, rcond, work,
                              info, uplo_len);
}
void f07quf_(const char* uplo, const int* n, const qv_complex* ap, const int* ipiv, const double* anorm, double* rcond,
             qv_complex* work, int* info, int) {
    f07quft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, ipiv, anorm, rcond, work, info, 1);
}
}  // extern "C"
