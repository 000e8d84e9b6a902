// Engines of f06pcfn, f06scfn, f06pdfn, f06sdfn, f06pefn, f06sefn.
#include "f06_level2_kernels.hpp"

extern "C" {

void f06pcfn_(const char* uplo, const int* n, const double* alpha, const double* a, const int* lda, const double* x,
              const int* incx, const double* beta, double* y, const int* incy, const char* routine_name, int,
              int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*lda < std::max(1, *n))
        info = 5;
    else if (*incx == 0)
        info = 7;
    else if (*incy == 0)
        info = 10;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::symv<false>(ul == 'U', *n, *alpha, a, qv::l2::Layout::full(*n, *n, *lda), x, *incx, *beta, y, *incy);
}

void f06scfn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* a,
              const int* lda, const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*lda < std::max(1, *n))
        info = 5;
    else if (*incx == 0)
        info = 7;
    else if (*incy == 0)
        info = 10;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::symv<true>(ul == 'U', *n, *alpha, a, qv::l2::Layout::full(*n, *n, *lda), x, *incx, *beta, y, *incy);
}

void f06pdfn_(const char* uplo, const int* n, const int* k, const double* alpha, const double* a, const int* lda,
              const double* x, const int* incx, const double* beta, double* y, const int* incy,
              const char* routine_name, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*k < 0)
        info = 3;
    else if (*lda < *k + 1)
        info = 6;
    else if (*incx == 0)
        info = 8;
    else if (*incy == 0)
        info = 11;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::symv<false>(ul == 'U', *n, *alpha, a, qv::l2::Layout::tri_band(ul == 'U', *n, *k, *lda), x, *incx,
                        *beta, y, *incy);
}

void f06sdfn_(const char* uplo, const int* n, const int* k, const std::complex<double>* alpha,
              const std::complex<double>* a, const int* lda, const std::complex<double>* x, const int* incx,
              const std::complex<double>* beta, std::complex<double>* y, const int* incy, const char* routine_name,
              int, int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*k < 0)
        info = 3;
    else if (*lda < *k + 1)
        info = 6;
    else if (*incx == 0)
        info = 8;
    else if (*incy == 0)
        info = 11;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::symv<true>(ul == 'U', *n, *alpha, a, qv::l2::Layout::tri_band(ul == 'U', *n, *k, *lda), x, *incx, *beta,
                       y, *incy);
}

void f06pefn_(const char* uplo, const int* n, const double* alpha, const double* ap, const double* x,
              const int* incx, const double* beta, double* y, const int* incy, const char* routine_name, int,
              int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 6;
    else if (*incy == 0)
        info = 9;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::symv<false>(ul == 'U', *n, *alpha, ap, qv::l2::Layout::packed(ul == 'U', *n), x, *incx, *beta, y,
                        *incy);
}

void f06sefn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* ap,
              const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 6;
    else if (*incy == 0)
        info = 9;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::symv<true>(ul == 'U', *n, *alpha, ap, qv::l2::Layout::packed(ul == 'U', *n), x, *incx, *beta, y, *incy);
}

}  // extern "C"
