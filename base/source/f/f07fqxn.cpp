// Complex Cholesky factorisation in single precision, unblocked.
#include "f/f07_chol_mixed.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07fqxn_(const char* uplo, const int* n, qv_complex_float* a, const int* lda, int* info, int) {
    qv::chol::mixed::potf2("F07FQX/CPOTF2", uplo, n, a, lda, info);
}
