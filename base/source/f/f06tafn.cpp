// Engines of f06tafn, f06tbfn, f06tcfn, f06tdfn.
#include "f06_level2_kernels.hpp"

extern "C" {

void f06tafn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* a,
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
    qv::l2::symv<false>(ul == 'U', *n, *alpha, a, qv::l2::Layout::full(*n, *n, *lda), x, *incx, *beta, y, *incy);
}

void f06tbfn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
              const int* incx, std::complex<double>* a, const int* lda, const char* routine_name, int,
              int routine_name_len) {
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

void f06tcfn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* ap,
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
    qv::l2::symv<false>(ul == 'U', *n, *alpha, ap, qv::l2::Layout::packed(ul == 'U', *n), x, *incx, *beta, y,
                        *incy);
}

void f06tdfn_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
              const int* incx, std::complex<double>* ap, const char* routine_name, int, int routine_name_len) {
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

}  // extern "C"
