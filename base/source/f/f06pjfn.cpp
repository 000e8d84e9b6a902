// Engines of f06pjfn, f06pkfn, f06plfn, f06sjfn, f06skfn, f06slfn, f06pjen, f06sjen.
#include "f06_level2_kernels.hpp"

extern "C" {

void f06pjfn_(const char* uplo, const char* trans, const char* diag, const int* n, const double* a, const int* lda,
              double* x, const int* incx, const char* routine_name, int, int, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo), tr = qv::l2::up(trans), dg = qv::l2::up(diag);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 2;
    else if (dg != 'U' && dg != 'N')
        info = 3;
    else if (*n < 0)
        info = 4;
    else if (*lda < std::max(1, *n))
        info = 6;
    else if (*incx == 0)
        info = 8;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::trsv(ul == 'U', tr, dg == 'U', *n, a, qv::l2::Layout::full(*n, *n, *lda), x, *incx);
}

void f06pkfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const double* a,
              const int* lda, double* x, const int* incx, const char* routine_name, int, int, int,
              int routine_name_len) {
    const char ul = qv::l2::up(uplo), tr = qv::l2::up(trans), dg = qv::l2::up(diag);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 2;
    else if (dg != 'U' && dg != 'N')
        info = 3;
    else if (*n < 0)
        info = 4;
    else if (*k < 0)
        info = 5;
    else if (*lda < *k + 1)
        info = 7;
    else if (*incx == 0)
        info = 9;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::trsv(ul == 'U', tr, dg == 'U', *n, a, qv::l2::Layout::tri_band(ul == 'U', *n, *k, *lda), x, *incx);
}

void f06plfn_(const char* uplo, const char* trans, const char* diag, const int* n, const double* ap, double* x,
              const int* incx, const char* routine_name, int, int, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo), tr = qv::l2::up(trans), dg = qv::l2::up(diag);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 2;
    else if (dg != 'U' && dg != 'N')
        info = 3;
    else if (*n < 0)
        info = 4;
    else if (*incx == 0)
        info = 7;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::trsv(ul == 'U', tr, dg == 'U', *n, ap, qv::l2::Layout::packed(ul == 'U', *n), x, *incx);
}

void f06sjfn_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* a,
              const int* lda, std::complex<double>* x, const int* incx, const char* routine_name, int, int, int,
              int routine_name_len) {
    const char ul = qv::l2::up(uplo), tr = qv::l2::up(trans), dg = qv::l2::up(diag);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 2;
    else if (dg != 'U' && dg != 'N')
        info = 3;
    else if (*n < 0)
        info = 4;
    else if (*lda < std::max(1, *n))
        info = 6;
    else if (*incx == 0)
        info = 8;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::trsv(ul == 'U', tr, dg == 'U', *n, a, qv::l2::Layout::full(*n, *n, *lda), x, *incx);
}

void f06skfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
              const std::complex<double>* a, const int* lda, std::complex<double>* x, const int* incx,
              const char* routine_name, int, int, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo), tr = qv::l2::up(trans), dg = qv::l2::up(diag);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 2;
    else if (dg != 'U' && dg != 'N')
        info = 3;
    else if (*n < 0)
        info = 4;
    else if (*k < 0)
        info = 5;
    else if (*lda < *k + 1)
        info = 7;
    else if (*incx == 0)
        info = 9;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::trsv(ul == 'U', tr, dg == 'U', *n, a, qv::l2::Layout::tri_band(ul == 'U', *n, *k, *lda), x, *incx);
}

void f06slfn_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* ap,
              std::complex<double>* x, const int* incx, const char* routine_name, int, int, int,
              int routine_name_len) {
    const char ul = qv::l2::up(uplo), tr = qv::l2::up(trans), dg = qv::l2::up(diag);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 2;
    else if (dg != 'U' && dg != 'N')
        info = 3;
    else if (*n < 0)
        info = 4;
    else if (*incx == 0)
        info = 7;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::trsv(ul == 'U', tr, dg == 'U', *n, ap, qv::l2::Layout::packed(ul == 'U', *n), x, *incx);
}

void f06pjen_(const char* uplo, const char* trans, const char* diag, const int* n, const float* a, const int* lda,
              float* x, const int* incx, const char* routine_name, int, int, int, int routine_name_len) {
    const char ul = qv::l2::up(uplo), tr = qv::l2::up(trans), dg = qv::l2::up(diag);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 2;
    else if (dg != 'U' && dg != 'N')
        info = 3;
    else if (*n < 0)
        info = 4;
    else if (*lda < std::max(1, *n))
        info = 6;
    else if (*incx == 0)
        info = 8;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::trsv(ul == 'U', tr, dg == 'U', *n, a, qv::l2::Layout::full(*n, *n, *lda), x, *incx);
}

void f06sjen_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<float>* a,
              const int* lda, std::complex<float>* x, const int* incx, const char* routine_name, int, int, int,
              int routine_name_len) {
    const char ul = qv::l2::up(uplo), tr = qv::l2::up(trans), dg = qv::l2::up(diag);
    int info = 0;
    if (ul != 'U' && ul != 'L')
        info = 1;
    else if (tr != 'N' && tr != 'T' && tr != 'C')
        info = 2;
    else if (dg != 'U' && dg != 'N')
        info = 3;
    else if (*n < 0)
        info = 4;
    else if (*lda < std::max(1, *n))
        info = 6;
    else if (*incx == 0)
        info = 8;
    if (info != 0) return qv::l2::report(routine_name, info, routine_name_len);
    qv::l2::trsv(ul == 'U', tr, dg == 'U', *n, a, qv::l2::Layout::full(*n, *n, *lda), x, *incx);
}

}  // extern "C"
