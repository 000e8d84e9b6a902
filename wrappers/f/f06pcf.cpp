// Entries and trace layers of f06pcf, f06scf, f06pdf, f06sdf, f06pef, f06sef.
#include <complex>

#include "f06_level2_routines.hpp"
#include "qorvex/f06_level2.h"
#include "qv/name.hpp"
#include "qv/vendor_level2.hpp"

namespace {
using namespace qv::l2;

constexpr auto kF06pcf = symv_routine<double, Form::Full>("F06PCF");
constexpr auto kF06scf = symv_routine<std::complex<double>, Form::Full>("F06SCF");
constexpr auto kF06pdf = symv_routine<double, Form::Band>("F06PDF");
constexpr auto kF06sdf = symv_routine<std::complex<double>, Form::Band>("F06SDF");
constexpr auto kF06pef = symv_routine<double, Form::Packed>("F06PEF");
constexpr auto kF06sef = symv_routine<std::complex<double>, Form::Packed>("F06SEF");
}  // namespace

extern "C" {

void f06pcft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* a, const int* lda, const double* x, const int* incx, const double* beta, double* y,
              const int* incy, const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06pcf>(f06pcfn_, qv::vendor::dsymv, call_vendor, sorder, uplo, n, alpha, a, lda, x, incx,
                              beta, y, incy, routine_name, uplo_len, routine_name_len);
}
void f06pcf_(const char* uplo, const int* n, const double* alpha, const double* a, const int* lda, const double* x,
             const int* incx, const double* beta, double* y, const int* incy, int) {
    constexpr qv::Name name{"F06PCF/DSYMV"};
    f06pcft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, a, lda, x, incx, beta, y, incy, name.str,
             1, name.len);
}

void f06scft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n,
              const std::complex<double>* alpha, const std::complex<double>* a, const int* lda,
              const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int uplo_len,
              int routine_name_len) {
    qv::trace_vendor<kF06scf>(f06scfn_, qv::vendor::zhemv, call_vendor, sorder, uplo, n, alpha, a, lda, x, incx,
                              beta, y, incy, routine_name, uplo_len, routine_name_len);
}
void f06scf_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* a,
             const int* lda, const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
             std::complex<double>* y, const int* incy, int) {
    constexpr qv::Name name{"F06SCF/ZHEMV"};
    f06scft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, a, lda, x, incx, beta, y, incy, name.str,
             1, name.len);
}

void f06pdft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const int* k,
              const double* alpha, const double* a, const int* lda, const double* x, const int* incx,
              const double* beta, double* y, const int* incy, const char* routine_name, int uplo_len,
              int routine_name_len) {
    qv::trace_vendor<kF06pdf>(f06pdfn_, qv::vendor::dsbmv, call_vendor, sorder, uplo, n, k, alpha, a, lda, x, incx,
                              beta, y, incy, routine_name, uplo_len, routine_name_len);
}
void f06pdf_(const char* uplo, const int* n, const int* k, const double* alpha, const double* a, const int* lda,
             const double* x, const int* incx, const double* beta, double* y, const int* incy, int) {
    constexpr qv::Name name{"F06PDF/DSBMV"};
    f06pdft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, k, alpha, a, lda, x, incx, beta, y, incy,
             name.str, 1, name.len);
}

void f06sdft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const int* k,
              const std::complex<double>* alpha, const std::complex<double>* a, const int* lda,
              const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int uplo_len,
              int routine_name_len) {
    qv::trace_vendor<kF06sdf>(f06sdfn_, qv::vendor::zhbmv, call_vendor, sorder, uplo, n, k, alpha, a, lda, x, incx,
                              beta, y, incy, routine_name, uplo_len, routine_name_len);
}
void f06sdf_(const char* uplo, const int* n, const int* k, const std::complex<double>* alpha,
             const std::complex<double>* a, const int* lda, const std::complex<double>* x, const int* incx,
             const std::complex<double>* beta, std::complex<double>* y, const int* incy, int) {
    constexpr qv::Name name{"F06SDF/ZHBMV"};
    f06sdft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, k, alpha, a, lda, x, incx, beta, y, incy,
             name.str, 1, name.len);
}

void f06peft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* ap, const double* x, const int* incx, const double* beta, double* y, const int* incy,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06pef>(f06pefn_, qv::vendor::dspmv, call_vendor, sorder, uplo, n, alpha, ap, x, incx, beta,
                              y, incy, routine_name, uplo_len, routine_name_len);
}
void f06pef_(const char* uplo, const int* n, const double* alpha, const double* ap, const double* x,
             const int* incx, const double* beta, double* y, const int* incy, int) {
    constexpr qv::Name name{"F06PEF/DSPMV"};
    f06peft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, ap, x, incx, beta, y, incy, name.str, 1, name.len);
}

void f06seft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n,
              const std::complex<double>* alpha, const std::complex<double>* ap, const std::complex<double>* x,
              const int* incx, const std::complex<double>* beta, std::complex<double>* y, const int* incy,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06sef>(f06sefn_, qv::vendor::zhpmv, call_vendor, sorder, uplo, n, alpha, ap, x, incx, beta,
                              y, incy, routine_name, uplo_len, routine_name_len);
}
void f06sef_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* ap,
             const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
             std::complex<double>* y, const int* incy, int) {
    constexpr qv::Name name{"F06SEF/ZHPMV"};
    f06seft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, ap, x, incx, beta, y, incy, name.str, 1, name.len);
}

}  // extern "C"
