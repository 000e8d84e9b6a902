// Complex packed triangular product on four vectors at once: a block of steps
// JFIRST..JLAST of the column-by-column algorithm, KK carried between calls.
#include "f/f07_tri_many.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07gwzn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* jfirst,
                         const int* jlast, const int* nv, const qv_complex* ap, qv_complex* x1, qv_complex* x2,
                         qv_complex* x3, qv_complex* x4, int* kk, int, int, int) {
    std::ptrdiff_t k = *kk;
    qv::chol::many::packed_kernel(false, "F07GWZ", uplo, trans, diag, *n, *jfirst, *jlast, *nv, ap, x1, x2, x3, x4, &k);
    *kk = static_cast<int>(k);
}
