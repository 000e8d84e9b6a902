// Complex packed triangular product for many right-hand sides: the columns of B
// over one region's threads, four at a time through the kernel.
#include "f/f07_tri_many.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07gwyn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs,
                         const qv_complex* ap, qv_complex* b, const int* ldb, int, int, int) {
    qv::chol::many::packed_many(false, "F07GWY", "F07GWZ", uplo, trans, diag, n, nrhs, ap, b, ldb, qv::vendor::ztpmv,
                                f07gsrn_);
}
