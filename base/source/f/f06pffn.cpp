// Engines of f06pffn, f06pgfn, f06phfn, f06sffn, f06sgfn, f06shfn.
#include "f06_level2_engines.hpp"
#include "qorvex/f06_level2.h"

using qv::l2::Full;
using qv::l2::Packed;
using qv::l2::TriBand;
using qv::l2::tri_engine;
using enum qv::l2::Tri;

extern "C" {

void f06pffn_(const char* uplo, const char* trans, const char* diag, const int* n, const double* a, const int* lda,
              double* x, const int* incx, const char* routine_name, int, int, int, int routine_name_len) {
    tri_engine<Product>(uplo, trans, diag, n, Full{lda}, a, x, incx, routine_name, routine_name_len);
}

void f06pgfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const double* a,
              const int* lda, double* x, const int* incx, const char* routine_name, int, int, int,
              int routine_name_len) {
    tri_engine<Product>(uplo, trans, diag, n, TriBand{k, lda}, a, x, incx, routine_name, routine_name_len);
}

void f06phfn_(const char* uplo, const char* trans, const char* diag, const int* n, const double* ap, double* x,
              const int* incx, const char* routine_name, int, int, int, int routine_name_len) {
    tri_engine<Product>(uplo, trans, diag, n, Packed{}, ap, x, incx, routine_name, routine_name_len);
}

void f06sffn_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* a,
              const int* lda, std::complex<double>* x, const int* incx, const char* routine_name, int, int, int,
              int routine_name_len) {
    tri_engine<Product>(uplo, trans, diag, n, Full{lda}, a, x, incx, routine_name, routine_name_len);
}

void f06sgfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
              const std::complex<double>* a, const int* lda, std::complex<double>* x, const int* incx,
              const char* routine_name, int, int, int, int routine_name_len) {
    tri_engine<Product>(uplo, trans, diag, n, TriBand{k, lda}, a, x, incx, routine_name, routine_name_len);
}

void f06shfn_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* ap,
              std::complex<double>* x, const int* incx, const char* routine_name, int, int, int,
              int routine_name_len) {
    tri_engine<Product>(uplo, trans, diag, n, Packed{}, ap, x, incx, routine_name, routine_name_len);
}

}  // extern "C"
