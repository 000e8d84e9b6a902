// Engines of f06pafn, f06safn, f06paen, f06saen, f06pbfn, f06sbfn.
#include "f06_level2_engines.hpp"
#include "qorvex/f06_level2.h"

using qv::l2::Full;
using qv::l2::GenBand;
using qv::l2::gemv_engine;

extern "C" {

void f06pafn_(const char* trans, const int* m, const int* n, const double* alpha, const double* a, const int* lda,
              const double* x, const int* incx, const double* beta, double* y, const int* incy,
              const char* routine_name, int, int routine_name_len) {
    gemv_engine(trans, m, n, Full{lda}, alpha, a, x, incx, beta, y, incy, routine_name, routine_name_len);
}

void f06safn_(const char* trans, const int* m, const int* n, const std::complex<double>* alpha,
              const std::complex<double>* a, const int* lda, const std::complex<double>* x, const int* incx,
              const std::complex<double>* beta, std::complex<double>* y, const int* incy, const char* routine_name,
              int, int routine_name_len) {
    gemv_engine(trans, m, n, Full{lda}, alpha, a, x, incx, beta, y, incy, routine_name, routine_name_len);
}

void f06paen_(const char* trans, const int* m, const int* n, const float* alpha, const float* a, const int* lda,
              const float* x, const int* incx, const float* beta, float* y, const int* incy,
              const char* routine_name, int, int routine_name_len) {
    gemv_engine(trans, m, n, Full{lda}, alpha, a, x, incx, beta, y, incy, routine_name, routine_name_len);
}

void f06saen_(const char* trans, const int* m, const int* n, const std::complex<float>* alpha,
              const std::complex<float>* a, const int* lda, const std::complex<float>* x, const int* incx,
              const std::complex<float>* beta, std::complex<float>* y, const int* incy, const char* routine_name,
              int, int routine_name_len) {
    gemv_engine(trans, m, n, Full{lda}, alpha, a, x, incx, beta, y, incy, routine_name, routine_name_len);
}

void f06pbfn_(const char* trans, const int* m, const int* n, const int* kl, const int* ku, const double* alpha,
              const double* a, const int* lda, const double* x, const int* incx, const double* beta, double* y,
              const int* incy, const char* routine_name, int, int routine_name_len) {
    gemv_engine(trans, m, n, GenBand{kl, ku, lda}, alpha, a, x, incx, beta, y, incy, routine_name,
                routine_name_len);
}

void f06sbfn_(const char* trans, const int* m, const int* n, const int* kl, const int* ku,
              const std::complex<double>* alpha, const std::complex<double>* a, const int* lda,
              const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int, int routine_name_len) {
    gemv_engine(trans, m, n, GenBand{kl, ku, lda}, alpha, a, x, incx, beta, y, incy, routine_name,
                routine_name_len);
}

}  // extern "C"
