// Real scaled triangular solve, full storage (DLATRS).
#include "f/f07_tri_scaled.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07tgzn_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const double* a, const int* lda, double* x, double* scale, double* cnorm, int* info, int, int, int, int) {
    qv::tri::scaled_solve(uplo, trans, diag, normin, *n, qv::tri::Full<double>{a, *lda}, *lda < (*n > 1 ? *n : 1) ? 7 : 0, x, scale, cnorm, info, "F07TGZ/DLATRS");
}
