// The UPLO triangle of a real matrix to single precision, stopping at the
// first element outside the single-precision range (a NaN passes).
#include "f/f07_chol_mixed.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07fczn_(const char* uplo, const int* n, const double* a, const int* lda, float* sa, const int* ldsa,
                         int* info, int) {
    qv::chol::mixed::triangle_to_single(uplo, *n, a, *lda, sa, *ldsa, info);
}
