// Real solve with a single-precision Cholesky factor.
#include "f/f07_chol_mixed.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07fcwn_(const char* uplo, const int* n, const int* nrhs, const float* a, const int* lda, float* b,
                         const int* ldb, int* info, int) {
    qv::chol::mixed::potrs("F07FCW/SPOTRS", uplo, n, nrhs, a, lda, b, ldb, info);
}
