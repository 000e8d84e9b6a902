// Real packed triangular product for many right-hand sides: the columns of B
// over one region's threads, four at a time through the kernel.
#include "f/f07_tri_many.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07gjyn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs,
                         const double* ap, double* b, const int* ldb, int, int, int) {
    qv::chol::many::packed_many(false, "F07GJY", "F07GJZ", uplo, trans, diag, n, nrhs, ap, b, ldb, qv::vendor::dtpmv,
                                f07gern_);
}
