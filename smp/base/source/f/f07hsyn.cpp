// Complex band triangular solve for many right-hand sides: the columns of B
// over one region's threads, four at a time through the kernel.
#include "f/f07_tri_many.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07hsyn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd,
                         const int* nrhs, const qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int,
                         int, int) {
    qv::chol::many::band_many("F07HSY", uplo, trans, diag, n, kd, nrhs, ab, ldab, b, ldb, f07hszn_, qv::vendor::ztbsv,
                              f07hsrn_);
}
