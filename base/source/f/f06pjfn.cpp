// Engines of f06pjfn, f06pkfn, f06plfn, f06sjfn, f06skfn, f06slfn, f06pjen, f06sjen.
#include "f06_level2_engines.hpp"
#include "qorvex/f06_level2.h"

using qv::l2::Full;
using qv::l2::Packed;
using qv::l2::TriBand;
using qv::l2::tri_engine;
using enum qv::l2::Tri;

extern "C" {

void f06pjfn_(const char* uplo, const char* trans, const char* diag, const int* n, const double* a, const int* lda,
              double* x, const int* incx, const char* routine_name, int, int, int, int routine_name_len) {
    tri_engine<Solve>(uplo, trans, diag, n, Full{lda}, a, x, incx, routine_name, routine_name_len);
}

void f06pkfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const double* a,
              const int* lda, double* x, const int* incx, const char* routine_name, int, int, int,
              int routine_name_len) {
    tri_engine<Solve>(uplo, trans, diag, n, TriBand{k, lda}, a, x, incx, routine_name, routine_name_len);
}

void f06plfn_(const char* uplo, const char* trans, const char* diag, const int* n, const double* ap, double* x,
              const int* incx, const char* routine_name, int, int, int, int routine_name_len) {
    tri_engine<Solve>(uplo, trans, diag, n, Packed{}, ap, x, incx, routine_name, routine_name_len);
}

void f06sjfn_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* a,
              const int* lda, std::complex<double>* x, const int* incx, const char* routine_name, int, int, int,
              int routine_name_len) {
    tri_engine<Solve>(uplo, trans, diag, n, Full{lda}, a, x, incx, routine_name, routine_name_len);
}

void f06skfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
              const std::complex<double>* a, const int* lda, std::complex<double>* x, const int* incx,
              const char* routine_name, int, int, int, int routine_name_len) {
    tri_engine<Solve>(uplo, trans, diag, n, TriBand{k, lda}, a, x, incx, routine_name, routine_name_len);
}

void f06slfn_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* ap,
              std::complex<double>* x, const int* incx, const char* routine_name, int, int, int,
              int routine_name_len) {
    tri_engine<Solve>(uplo, trans, diag, n, Packed{}, ap, x, incx, routine_name, routine_name_len);
}

void f06pjen_(const char* uplo, const char* trans, const char* diag, const int* n, const float* a, const int* lda,
              float* x, const int* incx, const char* routine_name, int, int, int, int routine_name_len) {
    tri_engine<Solve>(uplo, trans, diag, n, Full{lda}, a, x, incx, routine_name, routine_name_len);
}

void f06sjen_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<float>* a,
              const int* lda, std::complex<float>* x, const int* incx, const char* routine_name, int, int, int,
              int routine_name_len) {
    tri_engine<Solve>(uplo, trans, diag, n, Full{lda}, a, x, incx, routine_name, routine_name_len);
}

}  // extern "C"
