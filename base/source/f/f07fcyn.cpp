// Real Cholesky factorisation in single precision, blocked.
#include "f/f07_chol_mixed.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07fcyn_(const char* uplo, const int* n, float* a, const int* lda, int* info, int) {
    qv::chol::mixed::potrf("F07FCY/SPOTRF", "F07FCYN", uplo, n, a, lda, info);
}
