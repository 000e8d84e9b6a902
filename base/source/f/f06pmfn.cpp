// Engines of f06pmfn, f06smfn, f06snfn, f06pmen, f06smen.
#include "f06_level2_engines.hpp"
#include "qorvex/f06_level2.h"

using qv::l2::ger_engine;

extern "C" {

void f06pmfn_(const int* m, const int* n, const double* alpha, const double* x, const int* incx, const double* y,
              const int* incy, double* a, const int* lda, const char* routine_name, int routine_name_len) {
    ger_engine<false>(m, n, alpha, x, incx, y, incy, a, lda, routine_name, routine_name_len);
}

void f06smfn_(const int* m, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
              const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* a,
              const int* lda, const char* routine_name, int routine_name_len) {
    ger_engine<false>(m, n, alpha, x, incx, y, incy, a, lda, routine_name, routine_name_len);
}

void f06snfn_(const int* m, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
              const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* a,
              const int* lda, const char* routine_name, int routine_name_len) {
    ger_engine<true>(m, n, alpha, x, incx, y, incy, a, lda, routine_name, routine_name_len);
}

void f06pmen_(const int* m, const int* n, const float* alpha, const float* x, const int* incx, const float* y,
              const int* incy, float* a, const int* lda, const char* routine_name, int routine_name_len) {
    ger_engine<false>(m, n, alpha, x, incx, y, incy, a, lda, routine_name, routine_name_len);
}

void f06smen_(const int* m, const int* n, const std::complex<float>* alpha, const std::complex<float>* x,
              const int* incx, const std::complex<float>* y, const int* incy, std::complex<float>* a,
              const int* lda, const char* routine_name, int routine_name_len) {
    ger_engine<false>(m, n, alpha, x, incx, y, incy, a, lda, routine_name, routine_name_len);
}

}  // extern "C"
