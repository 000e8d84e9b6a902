// Real triangular solve with several right-hand sides, full storage.
#include "f/f07_tri_full.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07tefn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs,
                         const double* a, const int* lda, double* b, const int* ldb, int* info, int, int, int) {
    qv::tri::solve_full(uplo, trans, diag, *n, *nrhs, a, *lda, b, *ldb, info, "F07TEF/DTRTRS");
}
