// Complex solve with a single-precision Cholesky factor.
#include "f/f07_chol_mixed.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07fqwn_(const char* uplo, const int* n, const int* nrhs, const qv_complex_float* a, const int* lda,
                         qv_complex_float* b, const int* ldb, int* info, int) {
    qv::chol::mixed::potrs("F07FQW/CPOTRS", uplo, n, nrhs, a, lda, b, ldb, info);
}
