// Complex triangular condition estimate, full storage.
#include "f/f07_tri_cond.hpp"
#include "qorvex/f06_matrix.h"
#include "qorvex/f07_tri.h"

extern "C" void f07tufn_(const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* a, const int* lda, double* rcond,
                         qv_complex* work, double* rwork, int* info, int, int, int) {
    qv::tri::condition_estimate(
        norm, uplo, diag, *n, *lda < (*n > 1 ? *n : 1) ? 6 : 0, rcond, work, rwork, info, "F07TUF/ZTRCON",
        [&](double* w) { return f06ujfn_(norm, uplo, diag, n, n, a, lda, w, 1, 1, 1); },
        [&](const char* t, int tl, const char* nm, qv_complex* x, double* s, double* c, int* inf) {
            f07tuzn_(uplo, t, diag, nm, n, a, lda, x, s, c, inf, 1, tl, 1, 1);
        });
}
