// Engines of f06pmfn, f06smfn, f06snfn, f06pmen, f06smen.
#include "f06_level2_kernels.hpp"

extern "C" {

void f06pmfn_(const int* m, const int* n, const double* alpha, const double* x, const int* incx, const double* y,
              const int* incy, double* a, const int* lda, const char* routine_name, int routine_name_len) {
    int info = 0;
    if (*m < 0)
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 5;
    else if (*incy == 0)
        info = 7;
    else if (*lda < std::max(1, *m))
        info = 9;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::ger<false>(*m, *n, *alpha, x, *incx, y, *incy, a, *lda);
}

void f06smfn_(const int* m, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
              const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* a,
              const int* lda, const char* routine_name, int routine_name_len) {
    int info = 0;
    if (*m < 0)
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 5;
    else if (*incy == 0)
        info = 7;
    else if (*lda < std::max(1, *m))
        info = 9;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::ger<false>(*m, *n, *alpha, x, *incx, y, *incy, a, *lda);
}

void f06snfn_(const int* m, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
              const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* a,
              const int* lda, const char* routine_name, int routine_name_len) {
    int info = 0;
    if (*m < 0)
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 5;
    else if (*incy == 0)
        info = 7;
    else if (*lda < std::max(1, *m))
        info = 9;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::ger<true>(*m, *n, *alpha, x, *incx, y, *incy, a, *lda);
}

void f06pmen_(const int* m, const int* n, const float* alpha, const float* x, const int* incx, const float* y,
              const int* incy, float* a, const int* lda, const char* routine_name, int routine_name_len) {
    int info = 0;
    if (*m < 0)
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 5;
    else if (*incy == 0)
        info = 7;
    else if (*lda < std::max(1, *m))
        info = 9;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::ger<false>(*m, *n, *alpha, x, *incx, y, *incy, a, *lda);
}

void f06smen_(const int* m, const int* n, const std::complex<float>* alpha, const std::complex<float>* x,
              const int* incx, const std::complex<float>* y, const int* incy, std::complex<float>* a,
              const int* lda, const char* routine_name, int routine_name_len) {
    int info = 0;
    if (*m < 0)
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 5;
    else if (*incy == 0)
        info = 7;
    else if (*lda < std::max(1, *m))
        info = 9;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::ger<false>(*m, *n, *alpha, x, *incx, y, *incy, a, *lda);
}

}  // extern "C"
