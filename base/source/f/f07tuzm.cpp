// Complex scaled triangular solve, full storage, single precision (CLATRS).
#include "f/f07_tri_scaled.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07tuzm_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const qv_complex_float* a, const int* lda, qv_complex_float* x, float* scale, float* cnorm, int* info, int, int, int, int) {
    qv::tri::scaled_solve(uplo, trans, diag, normin, *n, qv::tri::Full<qv_complex_float>{a, *lda}, *lda < (*n > 1 ? *n : 1) ? 7 : 0, x, scale, cnorm, info, "F07TUZ/CLATRS");
}
