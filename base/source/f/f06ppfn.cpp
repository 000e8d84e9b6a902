// Engines of f06ppfn, f06pqfn, f06prfn, f06psfn, f06spfn, f06sqfn, f06srfn, f06ssfn.
#include "f06_level2_engines.hpp"
#include "qorvex/f06_level2.h"

using qv::l2::Full;
using qv::l2::Packed;
using qv::l2::syr2_engine;
using qv::l2::syr_engine;

extern "C" {

void f06ppfn_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* a,
              const int* lda, const char* routine_name, int, int routine_name_len) {
    syr_engine<false>(uplo, n, alpha, x, incx, Full{lda}, a, routine_name, routine_name_len);
}

void f06pqfn_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* ap,
              const char* routine_name, int, int routine_name_len) {
    syr_engine<false>(uplo, n, alpha, x, incx, Packed{}, ap, routine_name, routine_name_len);
}

void f06prfn_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx,
              const double* y, const int* incy, double* a, const int* lda, const char* routine_name, int,
              int routine_name_len) {
    syr2_engine<false>(uplo, n, alpha, x, incx, y, incy, Full{lda}, a, routine_name, routine_name_len);
}

void f06psfn_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx,
              const double* y, const int* incy, double* ap, const char* routine_name, int, int routine_name_len) {
    syr2_engine<false>(uplo, n, alpha, x, incx, y, incy, Packed{}, ap, routine_name, routine_name_len);
}

void f06spfn_(const char* uplo, const int* n, const double* alpha, const std::complex<double>* x, const int* incx,
              std::complex<double>* a, const int* lda, const char* routine_name, int, int routine_name_len) {
    syr_engine<true>(uplo, n, alpha, x, incx, Full{lda}, a, routine_name, routine_name_len);
}

void f06sqfn_(const char* uplo, const int* n, const double* alpha, const std::complex<double>* x, const int* incx,
              std::complex<double>* ap, const char* routine_name, int, int routine_name_len) {
    syr_engine<true>(uplo, n, alpha, x, incx, Packed{}, ap, routine_name, routine_name_len);
}

void f06srfn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
              const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* a,
              const int* lda, const char* routine_name, int, int routine_name_len) {
    syr2_engine<true>(uplo, n, alpha, x, incx, y, incy, Full{lda}, a, routine_name, routine_name_len);
}

void f06ssfn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
              const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* ap,
              const char* routine_name, int, int routine_name_len) {
    syr2_engine<true>(uplo, n, alpha, x, incx, y, incy, Packed{}, ap, routine_name, routine_name_len);
}

}  // extern "C"
