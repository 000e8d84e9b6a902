// Complex triangular solve with several right-hand sides, full storage.
#include "f/f07_tri_full.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07tsfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs,
                         const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int, int, int) {
    qv::tri::solve_full(uplo, trans, diag, *n, *nrhs, a, *lda, b, *ldb, info, "F07TSF/ZTRTRS");
}
