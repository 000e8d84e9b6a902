// Real mixed-precision positive-definite driver: single-precision factor,
// double-precision refinement, double-precision fallback.
#include "f/f07_chol_mixed.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07fcfn_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, const double* b,
                         const int* ldb, double* x, const int* ldx, double* work, float* swork, int* iter, int* info,
                         int) {
    qv::chol::mixed::posv("F07FCF/DSPOSV", uplo, n, nrhs, a, lda, b, ldb, x, ldx, work, swork, nullptr, iter, info);
}
