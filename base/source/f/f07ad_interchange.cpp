// Row-interchange kernels of the LU family: relative and absolute
// addressing, with integer or real pivot vectors, forward and backward.
#include "f/f07_lu_swap.hpp"
#include "qorvex.h"

using qv::lu::swap_absolute;
using qv::lu::swap_relative;

extern "C" {

// Relative addressing, real pivot vector (the parallel factorisation).
void f07adnn_(const int* ncol, double* b, const int* ldb, const int* k1, const int* k2, const double* p,
              const int* imode) {
    swap_relative<false>(*ncol, b, *ldb, *k1, *k2, p, *imode);
}
void f07arnn_(const int* ncol, qv_complex* b, const int* ldb, const int* k1, const int* k2, const double* p,
              const int* imode) {
    swap_relative<false>(*ncol, b, *ldb, *k1, *k2, p, *imode);
}

// Relative addressing, integer pivots: forward (the solves' interchanges)
// and backward (the transposed solves').
void f07advn_(const int* ncol, double* b, const int* ldb, const int* k1, const int* k2, const int* ipiv,
              const int* imode) {
    swap_relative<false>(*ncol, b, *ldb, *k1, *k2, ipiv, *imode);
}
void f07arvn_(const int* ncol, qv_complex* b, const int* ldb, const int* k1, const int* k2, const int* ipiv,
              const int* imode) {
    swap_relative<false>(*ncol, b, *ldb, *k1, *k2, ipiv, *imode);
}
void f07aeyn_(const int* ncol, double* b, const int* ldb, const int* k1, const int* k2, const int* ipiv,
              const int* imode) {
    swap_relative<true>(*ncol, b, *ldb, *k1, *k2, ipiv, *imode);
}
void f07asyn_(const int* ncol, qv_complex* b, const int* ldb, const int* k1, const int* k2, const int* ipiv,
              const int* imode) {
    swap_relative<true>(*ncol, b, *ldb, *k1, *k2, ipiv, *imode);
}

// Absolute addressing (the published row-interchange algorithm).
void f07adjn_(const int* ncol, double* b, const int* ldb, const int* k1, const int* k2, const double* p,
              const int* incx) {
    swap_absolute(*ncol, b, *ldb, *k1, *k2, p, *incx);
}
void f07arjn_(const int* ncol, qv_complex* b, const int* ldb, const int* k1, const int* k2, const double* p,
              const int* incx) {
    swap_absolute(*ncol, b, *ldb, *k1, *k2, p, *incx);
}
void f07adyn_(const int* ncol, double* b, const int* ldb, const int* k1, const int* k2, const int* ipiv,
              const int* incx) {
    swap_absolute(*ncol, b, *ldb, *k1, *k2, ipiv, *incx);
}
void f07aryn_(const int* ncol, qv_complex* b, const int* ldb, const int* k1, const int* k2, const int* ipiv,
              const int* incx) {
    swap_absolute(*ncol, b, *ldb, *k1, *k2, ipiv, *incx);
}

}  // extern "C"
