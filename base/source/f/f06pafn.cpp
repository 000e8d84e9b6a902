// Engines of f06pafn, f06safn, f06paen, f06saen, f06pbfn, f06sbfn.
#include "f06_level2_kernels.hpp"

extern "C" {

void f06pafn_(const char* trans, const int* m, const int* n, const double* alpha, const double* a, const int* lda,
              const double* x, const int* incx, const double* beta, double* y, const int* incy,
              const char* routine_name, int, int routine_name_len) {
    const char tr = qv::l2::up(trans);
    int info = 0;
    if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 1;
    else if (*m < 0)
        info = 2;
    else if (*n < 0)
        info = 3;
    else if (*lda < std::max(1, *m))
        info = 6;
    else if (*incx == 0)
        info = 8;
    else if (*incy == 0)
        info = 11;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::gemv(tr, *m, *n, *alpha, a, qv::l2::Layout::full(*m, *n, *lda), x, *incx, *beta, y, *incy);
}

void f06safn_(const char* trans, const int* m, const int* n, const std::complex<double>* alpha,
              const std::complex<double>* a, const int* lda, const std::complex<double>* x, const int* incx,
              const std::complex<double>* beta, std::complex<double>* y, const int* incy, const char* routine_name,
              int, int routine_name_len) {
    const char tr = qv::l2::up(trans);
    int info = 0;
    if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 1;
    else if (*m < 0)
        info = 2;
    else if (*n < 0)
        info = 3;
    else if (*lda < std::max(1, *m))
        info = 6;
    else if (*incx == 0)
        info = 8;
    else if (*incy == 0)
        info = 11;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::gemv(tr, *m, *n, *alpha, a, qv::l2::Layout::full(*m, *n, *lda), x, *incx, *beta, y, *incy);
}

void f06paen_(const char* trans, const int* m, const int* n, const float* alpha, const float* a, const int* lda,
              const float* x, const int* incx, const float* beta, float* y, const int* incy,
              const char* routine_name, int, int routine_name_len) {
    const char tr = qv::l2::up(trans);
    int info = 0;
    if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 1;
    else if (*m < 0)
        info = 2;
    else if (*n < 0)
        info = 3;
    else if (*lda < std::max(1, *m))
        info = 6;
    else if (*incx == 0)
        info = 8;
    else if (*incy == 0)
        info = 11;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::gemv(tr, *m, *n, *alpha, a, qv::l2::Layout::full(*m, *n, *lda), x, *incx, *beta, y, *incy);
}

void f06saen_(const char* trans, const int* m, const int* n, const std::complex<float>* alpha,
              const std::complex<float>* a, const int* lda, const std::complex<float>* x, const int* incx,
              const std::complex<float>* beta, std::complex<float>* y, const int* incy, const char* routine_name,
              int, int routine_name_len) {
    const char tr = qv::l2::up(trans);
    int info = 0;
    if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 1;
    else if (*m < 0)
        info = 2;
    else if (*n < 0)
        info = 3;
    else if (*lda < std::max(1, *m))
        info = 6;
    else if (*incx == 0)
        info = 8;
    else if (*incy == 0)
        info = 11;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::gemv(tr, *m, *n, *alpha, a, qv::l2::Layout::full(*m, *n, *lda), x, *incx, *beta, y, *incy);
}

void f06pbfn_(const char* trans, const int* m, const int* n, const int* kl, const int* ku, const double* alpha,
              const double* a, const int* lda, const double* x, const int* incx, const double* beta, double* y,
              const int* incy, const char* routine_name, int, int routine_name_len) {
    const char tr = qv::l2::up(trans);
    int info = 0;
    if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 1;
    else if (*m < 0)
        info = 2;
    else if (*n < 0)
        info = 3;
    else if (*kl < 0)
        info = 4;
    else if (*ku < 0)
        info = 5;
    else if (*lda < *kl + *ku + 1)
        info = 8;
    else if (*incx == 0)
        info = 10;
    else if (*incy == 0)
        info = 13;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::gemv(tr, *m, *n, *alpha, a, qv::l2::Layout::band(*m, *n, *kl, *ku, *lda), x, *incx, *beta, y, *incy);
}

void f06sbfn_(const char* trans, const int* m, const int* n, const int* kl, const int* ku,
              const std::complex<double>* alpha, const std::complex<double>* a, const int* lda,
              const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int, int routine_name_len) {
    const char tr = qv::l2::up(trans);
    int info = 0;
    if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 1;
    else if (*m < 0)
        info = 2;
    else if (*n < 0)
        info = 3;
    else if (*kl < 0)
        info = 4;
    else if (*ku < 0)
        info = 5;
    else if (*lda < *kl + *ku + 1)
        info = 8;
    else if (*incx == 0)
        info = 10;
    else if (*incy == 0)
        info = 13;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::gemv(tr, *m, *n, *alpha, a, qv::l2::Layout::band(*m, *n, *kl, *ku, *lda), x, *incx, *beta, y, *incy);
}

}  // extern "C"
