// Real band triangular solve on four vectors at once: a block of steps
// JFIRST..JLAST of the column-by-column algorithm.
#include "f/f07_tri_many.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07hezn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* jfirst,
                         const int* jlast, const int* kd, const int* nv, const double* ab, const int* ldab, double* x1,
                         double* x2, double* x3, double* x4, int, int, int) {
    qv::chol::many::band_kernel("F07HEZ", uplo, trans, diag, *n, *jfirst, *jlast, *kd, *nv, ab, *ldab, x1, x2, x3, x4);
}
