// Engines of f06pcfn, f06scfn, f06pdfn, f06sdfn, f06pefn, f06sefn.
#include "f06_level2_engines.hpp"
#include "qorvex/f06_level2.h"

using qv::l2::Full;
using qv::l2::Packed;
using qv::l2::TriBand;
using qv::l2::symv_engine;

extern "C" {

void f06pcfn_(const char* uplo, const int* n, const double* alpha, const double* a, const int* lda, const double* x,
              const int* incx, const double* beta, double* y, const int* incy, const char* routine_name, int,
              int routine_name_len) {
    symv_engine<false>(uplo, n, alpha, Full{lda}, a, x, incx, beta, y, incy, routine_name, routine_name_len);
}

void f06scfn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* a,
              const int* lda, const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int, int routine_name_len) {
    symv_engine<true>(uplo, n, alpha, Full{lda}, a, x, incx, beta, y, incy, routine_name, routine_name_len);
}

void f06pdfn_(const char* uplo, const int* n, const int* k, const double* alpha, const double* a, const int* lda,
              const double* x, const int* incx, const double* beta, double* y, const int* incy,
              const char* routine_name, int, int routine_name_len) {
    symv_engine<false>(uplo, n, alpha, TriBand{k, lda}, a, x, incx, beta, y, incy, routine_name, routine_name_len);
}

void f06sdfn_(const char* uplo, const int* n, const int* k, const std::complex<double>* alpha,
              const std::complex<double>* a, const int* lda, const std::complex<double>* x, const int* incx,
              const std::complex<double>* beta, std::complex<double>* y, const int* incy, const char* routine_name,
              int, int routine_name_len) {
    symv_engine<true>(uplo, n, alpha, TriBand{k, lda}, a, x, incx, beta, y, incy, routine_name, routine_name_len);
}

void f06pefn_(const char* uplo, const int* n, const double* alpha, const double* ap, const double* x,
              const int* incx, const double* beta, double* y, const int* incy, const char* routine_name, int,
              int routine_name_len) {
    symv_engine<false>(uplo, n, alpha, Packed{}, ap, x, incx, beta, y, incy, routine_name, routine_name_len);
}

void f06sefn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* ap,
              const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int, int routine_name_len) {
    symv_engine<true>(uplo, n, alpha, Packed{}, ap, x, incx, beta, y, incy, routine_name, routine_name_len);
}

}  // extern "C"
