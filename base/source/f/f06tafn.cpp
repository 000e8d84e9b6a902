// Engines of f06tafn, f06tbfn, f06tcfn, f06tdfn.
#include "f06_level2_engines.hpp"
#include "qorvex/f06_level2.h"

using qv::l2::Full;
using qv::l2::Packed;
using qv::l2::symv_engine;
using qv::l2::syr_engine;

extern "C" {

void f06tafn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* a,
              const int* lda, const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int, int routine_name_len) {
    symv_engine<false>(uplo, n, alpha, Full{lda}, a, x, incx, beta, y, incy, routine_name, routine_name_len);
}

void f06tbfn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
              const int* incx, std::complex<double>* a, const int* lda, const char* routine_name, int,
              int routine_name_len) {
    syr_engine<false>(uplo, n, alpha, x, incx, Full{lda}, a, routine_name, routine_name_len);
}

void f06tcfn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* ap,
              const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int, int routine_name_len) {
    symv_engine<false>(uplo, n, alpha, Packed{}, ap, x, incx, beta, y, incy, routine_name, routine_name_len);
}

void f06tdfn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
              const int* incx, std::complex<double>* ap, const char* routine_name, int, int routine_name_len) {
    syr_engine<false>(uplo, n, alpha, x, incx, Packed{}, ap, routine_name, routine_name_len);
}

}  // extern "C"
