// Real band triangular solve for many right-hand sides: the columns of B
// over one region's threads, four at a time through the kernel.
#include "f/f07_tri_many.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07heyn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd,
                         const int* nrhs, const double* ab, const int* ldab, double* b, const int* ldb, int, int, int) {
    qv::chol::many::band_many("F07HEY", uplo, trans, diag, n, kd, nrhs, ab, ldab, b, ldb, f07hezn_, qv::vendor::dtbsv,
                              f07hern_);
}
