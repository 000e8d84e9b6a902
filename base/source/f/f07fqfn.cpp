// Complex mixed-precision positive-definite driver: single-precision
// factor, double-precision refinement, double-precision fallback.
#include "f/f07_chol_mixed.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07fqfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda,
                         const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, qv_complex* work,
                         qv_complex_float* swork, double* rwork, int* iter, int* info, int) {
    qv::chol::mixed::posv("F07FQF/ZCPOSV", uplo, n, nrhs, a, lda, b, ldb, x, ldx, work, swork, rwork, iter, info);
}
