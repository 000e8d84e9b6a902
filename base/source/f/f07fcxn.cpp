// Real Cholesky factorisation in single precision, unblocked. A pivot that
// is not positive, NaN included, stops the factorisation.
#include "f/f07_chol_mixed.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07fcxn_(const char* uplo, const int* n, float* a, const int* lda, int* info, int) {
    qv::chol::mixed::potf2("F07FCX/SPOTF2", uplo, n, a, lda, info);
}
