// Complex band triangular solve on four vectors at once: a block of steps
// JFIRST..JLAST of the column-by-column algorithm.
#include "f/f07_tri_many.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07hszn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* jfirst,
                         const int* jlast, const int* kd, const int* nv, const qv_complex* ab, const int* ldab,
                         qv_complex* x1, qv_complex* x2, qv_complex* x3, qv_complex* x4, int, int, int) {
    qv::chol::many::band_kernel("F07HSZ", uplo, trans, diag, *n, *jfirst, *jlast, *kd, *nv, ab, *ldab, x1, x2, x3, x4);
}
