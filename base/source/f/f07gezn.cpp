// Real packed triangular solve on four vectors at once: a block of steps
// JFIRST..JLAST of the column-by-column algorithm, KK carried between calls.
#include "f/f07_tri_many.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07gezn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* jfirst,
                         const int* jlast, const int* nv, const double* ap, double* x1, double* x2, double* x3,
                         double* x4, int* kk, int, int, int) {
    std::ptrdiff_t k = *kk;
    qv::chol::many::packed_kernel(true, "F07GEZ", uplo, trans, diag, *n, *jfirst, *jlast, *nv, ap, x1, x2, x3, x4, &k);
    *kk = static_cast<int>(k);
}
