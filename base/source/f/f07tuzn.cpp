// Complex scaled triangular solve, full storage (ZLATRS).
#include "f/f07_tri_scaled.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07tuzn_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const qv_complex* a, const int* lda, qv_complex* x, double* scale, double* cnorm, int* info, int, int, int, int) {
    qv::tri::scaled_solve(uplo, trans, diag, normin, *n, qv::tri::Full<qv_complex>{a, *lda}, *lda < (*n > 1 ? *n : 1) ? 7 : 0, x, scale, cnorm, info, "F07TUZ/ZLATRS");
}
