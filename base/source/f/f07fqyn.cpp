// Complex Cholesky factorisation in single precision, blocked.
#include "f/f07_chol_mixed.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07fqyn_(const char* uplo, const int* n, qv_complex_float* a, const int* lda, int* info, int) {
    qv::chol::mixed::potrf("F07FQY/CPOTRF", "F07FQYN", uplo, n, a, lda, info);
}
