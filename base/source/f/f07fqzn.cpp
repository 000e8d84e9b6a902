// The UPLO triangle of a complex matrix to single precision, stopping at the
// first element with a part outside the single-precision range.
#include "f/f07_chol_mixed.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07fqzn_(const char* uplo, const int* n, const qv_complex* a, const int* lda, qv_complex_float* sa,
                         const int* ldsa, int* info, int) {
    qv::chol::mixed::triangle_to_single(uplo, *n, a, *lda, sa, *ldsa, info);
}
