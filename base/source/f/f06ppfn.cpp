// Engines of f06ppfn, f06pqfn, f06prfn, f06psfn, f06spfn, f06sqfn, f06srfn, f06ssfn.
#include "f06_level2_kernels.hpp"

extern "C" {

void f06ppfn_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* a,
              const int* lda, const char* routine_name, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 5;
    else if (*lda < std::max(1, *n))
        info = 7;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::syr<false>(ul == 'U', *n, *alpha, x, *incx, a, qv::l2::Layout::full(*n, *n, *lda));
}

void f06pqfn_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* ap,
              const char* routine_name, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 5;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::syr<false>(ul == 'U', *n, *alpha, x, *incx, ap, qv::l2::Layout::packed(ul == 'U', *n));
}

void f06prfn_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx,
              const double* y, const int* incy, double* a, const int* lda, const char* routine_name, int,
              int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 5;
    else if (*incy == 0)
        info = 7;
    else if (*lda < std::max(1, *n))
        info = 9;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::syr2<false>(ul == 'U', *n, *alpha, x, *incx, y, *incy, a, qv::l2::Layout::full(*n, *n, *lda));
}

void f06psfn_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx,
              const double* y, const int* incy, double* ap, const char* routine_name, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 5;
    else if (*incy == 0)
        info = 7;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::syr2<false>(ul == 'U', *n, *alpha, x, *incx, y, *incy, ap, qv::l2::Layout::packed(ul == 'U', *n));
}

void f06spfn_(const char* uplo, const int* n, const double* alpha, const std::complex<double>* x, const int* incx,
              std::complex<double>* a, const int* lda, const char* routine_name, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 5;
    else if (*lda < std::max(1, *n))
        info = 7;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::syr<true>(ul == 'U', *n, std::complex<double>(*alpha, 0), x, *incx, a,
                      qv::l2::Layout::full(*n, *n, *lda));
}

void f06sqfn_(const char* uplo, const int* n, const double* alpha, const std::complex<double>* x, const int* incx,
              std::complex<double>* ap, const char* routine_name, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 5;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::syr<true>(ul == 'U', *n, std::complex<double>(*alpha, 0), x, *incx, ap,
                      qv::l2::Layout::packed(ul == 'U', *n));
}

void f06srfn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
              const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* a,
              const int* lda, const char* routine_name, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 5;
    else if (*incy == 0)
        info = 7;
    else if (*lda < std::max(1, *n))
        info = 9;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::syr2<true>(ul == 'U', *n, *alpha, x, *incx, y, *incy, a, qv::l2::Layout::full(*n, *n, *lda));
}

void f06ssfn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
              const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* ap,
              const char* routine_name, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (*n < 0)
        info = 2;
    else if (*incx == 0)
        info = 5;
    else if (*incy == 0)
        info = 7;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::syr2<true>(ul == 'U', *n, *alpha, x, *incx, y, *incy, ap, qv::l2::Layout::packed(ul == 'U', *n));
}

}  // extern "C"
