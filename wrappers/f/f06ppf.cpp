// Entries and trace layers of f06ppf, f06pqf, f06prf, f06psf, f06spf, f06sqf, f06srf, f06ssf.
#include <complex>

#include "f06_level2_routines.hpp"
#include "qorvex/f06_level2.h"
#include "qv/name.hpp"
#include "qv/vendor_level2.hpp"

namespace {
using namespace qv::l2;

constexpr auto kF06ppf = syr_routine<double, Form::Full, 1>("F06PPF");
constexpr auto kF06pqf = syr_routine<double, Form::Packed, 1>("F06PQF");
constexpr auto kF06prf = syr_routine<double, Form::Full, 2>("F06PRF");
constexpr auto kF06psf = syr_routine<double, Form::Packed, 2>("F06PSF");
constexpr auto kF06spf = syr_routine<std::complex<double>, Form::Full, 1, true, double>("F06SPF");
constexpr auto kF06sqf = syr_routine<std::complex<double>, Form::Packed, 1, true, double>("F06SQF");
constexpr auto kF06srf = syr_routine<std::complex<double>, Form::Full, 2>("F06SRF");
constexpr auto kF06ssf = syr_routine<std::complex<double>, Form::Packed, 2>("F06SSF");
}  // namespace

extern "C" {

void f06ppft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* x, const int* incx, double* a, const int* lda, const char* routine_name, int uplo_len,
              int routine_name_len) {
    qv::trace_vendor<kF06ppf>(f06ppfn_, qv::vendor::dsyr, call_vendor, sorder, uplo, n, alpha, x, incx, a, lda,
                              routine_name, uplo_len, routine_name_len);
}
void f06ppf_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* a,
             const int* lda, int) {
    constexpr qv::Name name{"F06PPF/DSYR"};
    f06ppft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, a, lda, name.str, 1, name.len);
}

void f06pqft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* x, const int* incx, double* ap, const char* routine_name, int uplo_len,
              int routine_name_len) {
    qv::trace_vendor<kF06pqf>(f06pqfn_, qv::vendor::dspr, call_vendor, sorder, uplo, n, alpha, x, incx, ap,
                              routine_name, uplo_len, routine_name_len);
}
void f06pqf_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* ap,
             int) {
    constexpr qv::Name name{"F06PQF/DSPR"};
    f06pqft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, ap, name.str, 1, name.len);
}

void f06prft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* x, const int* incx, const double* y, const int* incy, double* a, const int* lda,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06prf>(f06prfn_, qv::vendor::dsyr2, call_vendor, sorder, uplo, n, alpha, x, incx, y, incy, a,
                              lda, routine_name, uplo_len, routine_name_len);
}
void f06prf_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, const double* y,
             const int* incy, double* a, const int* lda, int) {
    constexpr qv::Name name{"F06PRF/DSYR2"};
    f06prft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, y, incy, a, lda, name.str, 1, name.len);
}

void f06psft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* x, const int* incx, const double* y, const int* incy, double* ap,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06psf>(f06psfn_, qv::vendor::dspr2, call_vendor, sorder, uplo, n, alpha, x, incx, y, incy,
                              ap, routine_name, uplo_len, routine_name_len);
}
void f06psf_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, const double* y,
             const int* incy, double* ap, int) {
    constexpr qv::Name name{"F06PSF/DSPR2"};
    f06psft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, y, incy, ap, name.str, 1, name.len);
}

void f06spft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const std::complex<double>* x, const int* incx, std::complex<double>* a, const int* lda,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06spf>(f06spfn_, qv::vendor::zher, call_vendor, sorder, uplo, n, alpha, x, incx, a, lda,
                              routine_name, uplo_len, routine_name_len);
}
void f06spf_(const char* uplo, const int* n, const double* alpha, const std::complex<double>* x, const int* incx,
             std::complex<double>* a, const int* lda, int) {
    constexpr qv::Name name{"F06SPF/ZHER"};
    f06spft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, a, lda, name.str, 1, name.len);
}

void f06sqft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const std::complex<double>* x, const int* incx, std::complex<double>* ap, const char* routine_name,
              int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06sqf>(f06sqfn_, qv::vendor::zhpr, call_vendor, sorder, uplo, n, alpha, x, incx, ap,
                              routine_name, uplo_len, routine_name_len);
}
void f06sqf_(const char* uplo, const int* n, const double* alpha, const std::complex<double>* x, const int* incx,
             std::complex<double>* ap, int) {
    constexpr qv::Name name{"F06SQF/ZHPR"};
    f06sqft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, ap, name.str, 1, name.len);
}

void f06srft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n,
              const std::complex<double>* alpha, const std::complex<double>* x, const int* incx,
              const std::complex<double>* y, const int* incy, std::complex<double>* a, const int* lda,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06srf>(f06srfn_, qv::vendor::zher2, call_vendor, sorder, uplo, n, alpha, x, incx, y, incy, a,
                              lda, routine_name, uplo_len, routine_name_len);
}
void f06srf_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
             const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* a,
             const int* lda, int) {
    constexpr qv::Name name{"F06SRF/ZHER2"};
    f06srft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, y, incy, a, lda, name.str, 1, name.len);
}

void f06ssft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n,
              const std::complex<double>* alpha, const std::complex<double>* x, const int* incx,
              const std::complex<double>* y, const int* incy, std::complex<double>* ap, const char* routine_name,
              int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06ssf>(f06ssfn_, qv::vendor::zhpr2, call_vendor, sorder, uplo, n, alpha, x, incx, y, incy,
                              ap, routine_name, uplo_len, routine_name_len);
}
void f06ssf_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
             const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* ap, int) {
    constexpr qv::Name name{"F06SSF/ZHPR2"};
    f06ssft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, y, incy, ap, name.str, 1, name.len);
}

}  // extern "C"
